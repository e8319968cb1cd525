#include "namegen/NameRegister.h"
#include "support/Wait.h"

#include <QMap>
#include <QTextCodec>

namespace {

struct OpenRegister : NameRegister {
    using NameRegister::givenNames;
    using NameRegister::surnames;
};

QString decoded(const char* gbk)
{
    return QTextCodec::codecForName("GBK")->toUnicode(gbk);
}

/// How many slots each name fills.
QMap<QByteArray, int> tally(char* const* table, int count)
{
    QMap<QByteArray, int> names;
    for (int slot = 0; slot < count; ++slot)
        ++names[table[slot]];
    return names;
}

bool isInGb2312(const QByteArray& name)
{
    return std::all_of(name.begin(), name.end(), [](uchar byte) { return byte >= 0xa1 && byte <= 0xfe; });
}

} // namespace

TEST(NameRegister, HoldsTheSurnamesInGbk)
{
    const OpenRegister names;
    EXPECT_STREQ(names.surnames[0], "\xb0\xb2");
    EXPECT_STREQ(names.surnames[27], "\xda\xf9");
    EXPECT_STREQ(names.surnames[224], "\xd7\xca");
    EXPECT_STREQ(names.surnames[86], names.surnames[114]);
    EXPECT_EQ(tally(names.surnames.get(), 225).size(), 218);
}

TEST(NameRegister, HoldsGivenNamesOfOneAndTwoCharactersWithRepeats)
{
    const OpenRegister names;
    const auto given = tally(names.givenNames.get(), 4876);
    QMap<int, int> slotsByLength;
    int beyondGb2312 = 0;
    for (const QByteArray& name : given.keys()) {
        slotsByLength[name.size()] += given[name];
        beyondGb2312 += isInGb2312(name) ? 0 : given[name];
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](uchar byte) { return byte >= 0x80; }))
            << decoded(name);
    }
    EXPECT_EQ(slotsByLength, (QMap<int, int>{{2, 212}, {4, 4664}}));
    EXPECT_EQ(given.size(), 3212);
    EXPECT_EQ(*std::max_element(given.begin(), given.end()), 32);
    EXPECT_EQ(beyondGb2312, 1);
}

TEST(NameRegister, DrawsTheSurnameFirstAndThenTheGivenName)
{
    OpenRegister names;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        QString expected = decoded(names.surnames[std::rand() % 225]);
        expected += decoded(names.givenNames[std::rand() % 4876]);
        std::srand(seed);
        EXPECT_EQ(decoded(names.randomName()), expected);
    }
}
