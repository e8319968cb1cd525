#include "platform/DataProtection.h"
#include "platform/HotKey.h"
#include "platform/PlatformTest.h"
#include "platform/Text.h"

using namespace std::string_literals;

using Protection = PlatformTest;
using HotKey = PlatformTest;

TEST_F(Protection, HidesAPasswordAndGivesItBack)
{
    for (const std::string& password : {"open sesame"s, "芝麻\0开门"s, std::string(5000, 'x')}) {
        const auto bytes = platform::protectForUser(password);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->find(password), std::string::npos);
        EXPECT_EQ(platform::unprotectForUser(*bytes), password);
    }
}

TEST_F(Protection, LastsUntilTheNextStart)
{
    std::ofstream(home / "secret", std::ios::binary) << platform::protectForUser("open sesame").value();
    EXPECT_EQ(Child(probe, {"unprotect", (home / "secret").string()}).readLine(), "open sesame");
}

TEST_F(Protection, RecognisesWhatItDidNotProtect)
{
    const std::string bytes = platform::protectForUser("open sesame").value();
    std::string altered = bytes;
    altered.back() ^= 1;
    for (const std::string& other : {""s, "123456"s, std::string(300, 'x'), altered, bytes.substr(0, 45)})
        EXPECT_EQ(platform::unprotectForUser(other), std::nullopt) << other.size() << " bytes";
}

TEST_F(HotKey, IsRefusedWhenTakenAndReleasedWhenFree)
{
    constexpr unsigned taken = platform::HotKeyControl | platform::HotKeyShift;
    constexpr unsigned free = platform::HotKeyControl | platform::HotKeyAlt;
    HotKeyRival rival;
    ASSERT_TRUE(rival.take(taken, platform::enterKey));

    EXPECT_FALSE(platform::tryHotKey(1, taken, platform::enterKey));
    EXPECT_TRUE(platform::tryHotKey(1, free, platform::enterKey));
    EXPECT_TRUE(rival.take(free, platform::enterKey));
    EXPECT_FALSE(platform::tryHotKey(2, free, platform::enterKey));
}

TEST(Text, IsWidenedOnlyWhenItIsUtf8)
{
    EXPECT_EQ(platform::utf8ToWide("课程 7 😀"), L"课程 7 😀");
    EXPECT_EQ(platform::utf8ToWide(""), L"");
    EXPECT_EQ(platform::utf8ToWide("a\xff"), L"");
    EXPECT_EQ(platform::utf8ToWide("a\xe8\xaf"), L"");
}
