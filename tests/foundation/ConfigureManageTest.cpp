/*
 * Checks the settings store: logins, course numbers, hot keys, and what becomes of a damaged file.
 * The file is compressed XML, so the tests write it with qCompress and unpack it before looking
 * inside. The store is not created by the fixture, which only removes the file, so a test calls
 * load() first to bring the two into step. Loading again after a change shows what reached the
 * file and not just what is in memory.
 */
#include "foundation/config/ConfigureManage.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Paths.h"
#include "support/Wait.h"

#include <QFile>

namespace {

class Configuration : public testing::Test
{
protected:
    // The path is set by its initialiser before this body runs, wherever it is declared in the
    // class.
    Configuration() { QFile::remove(path); }

    // The group and each entry in it bear the same element name, one nested in the other.
    void writeLogins(const QByteArray& entries)
    {
        saveFile(path, qCompress("<Configure><LoginRecordUserName>" + entries +
                                 "</LoginRecordUserName></Configure>"));
    }

    // The password is written in clear, as older files have it.
    static QByteArray login(const QByteArray& name, const QByteArray& time)
    {
        return "<LoginRecordUserName><Username>" + name + "</Username><Password>clear-" + name +
               "</Password><LastLoginTime>" + time + "</LastLoginTime></LoginRecordUserName>";
    }

    QStringList names() const
    {
        QStringList list;
        for (const LoginUserRecord& record : store.userRecords())
            list << record.Username;
        return list;
    }

    QByteArray storedXml() const { return qUncompress(readFile(path)); }

    const QString path = dataDirectory() + "config.data";
    ConfigureManage& store = configuration();
};

} // namespace

TEST_F(Configuration, RemembersALoginWithItsPasswordProtected)
{
    // A missing file is no error: loading succeeds.
    ASSERT_TRUE(store.load());
    store.saveOrUpdateUserRecord("林老师", "secret-密码", true, false, true);

    EXPECT_TRUE(storedXml().startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configure>\n    <LoginRecordUserName>\n"
        "        <LoginRecordUserName>\n            <Username>林老师</Username>"))
        << storedXml().constData();
    // Searched in the unpacked XML, because compression alone could hide a clear password.
    EXPECT_FALSE(storedXml().contains("secret"));

    ASSERT_TRUE(store.load());
    const LoginUserRecord record = store.userRecord("林老师");
    EXPECT_EQ(record.Password, "secret-密码");
    EXPECT_TRUE(record.RememberPassword);
    EXPECT_FALSE(record.AutoLogin);
}

TEST_F(Configuration, ListsLoginsOldestFirstAlsoWithinOneSecond)
{
    // "a" and "b" share one second and must still keep a fixed order, while "c" comes first in the
    // file but is the latest.
    writeLogins(login("c", "2020-05-01 10:00:00") + login("a", "2019-01-01 08:00:00") +
                login("b", "2019-01-01 08:00:00"));
    ASSERT_TRUE(store.load());
    EXPECT_EQ(names(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(store.userRecord("a").Password, "clear-a") << "from an older file";

    // Saving "a" again replaces its 2019 time, so it moves behind "c", and its password is no
    // longer stored in clear. With "b" removed, the latest login is at position 1.
    store.saveOrUpdateUserRecord("a", "clear-a", true, true, true);
    EXPECT_FALSE(storedXml().contains("clear-a"));
    store.removeUserRecord("b", true);
    ASSERT_TRUE(store.load());
    EXPECT_EQ(names(), QStringList({"c", "a"}));
    EXPECT_EQ(store.lastLoginPosition(), 1);
}

TEST_F(Configuration, KeepsACourseNumberOnceForEachPassCode)
{
    ASSERT_TRUE(store.load());
    session().role = RoleCourseNumber;
    // Number and pass code together identify a record. The third call finds A1 with 1111 again and
    // updates its alias and ticket, so two records remain.
    store.saveOrUpdatePhoneRecord("A1", "1111", "", true);
    store.saveOrUpdatePhoneRecord("A1", "2222", "小陈", true);
    session().ticketId = "ticket";
    store.saveOrUpdatePhoneRecord("A1", "1111", "小林", true);
    EXPECT_EQ(store.phoneRecords().size(), 2);

    // The alias given here is empty although "小陈" was stored, so the alias plays no part in the
    // match.
    store.removePhoneRecord("A1", "2222", "", true);
    ASSERT_TRUE(store.load());
    ASSERT_EQ(store.phoneRecords().size(), 1);
    const LoginPhoneRecord record = store.phoneRecords().first();
    EXPECT_EQ(QStringList({record.veryfiNo, record.alias, record.strTicketId, record.strClassId,
                           record.strUserIdentity}),
              QStringList({"1111", "小林", "ticket", "", "4"}));
}

TEST_F(Configuration, HoldsOneSetOfHotKeys)
{
    ASSERT_TRUE(store.load());
    EXPECT_TRUE(store.readHotKeyRecords().isEmpty());
    store.writeHotKeyRecord("Return", "", "Del", "true");
    // The second set replaces the first, so the file holds a single SendMsg element.
    store.writeHotKeyRecord("Ctrl+Return", "Ctrl+U", "Del", "false");
    ASSERT_TRUE(store.load());
    EXPECT_EQ(storedXml().count("<SendMsg>"), 1);
    EXPECT_EQ(store.readHotKeyRecords().value(0).hotKeyCancel, "Ctrl+U");
}

TEST_F(Configuration, SetsADamagedFileAsideAtTheNextChange)
{
    // qCompress puts the unpacked length in the first four bytes. Here they claim 2147483647 bytes
    // in front of a tiny body, so the length must not be believed.
    const QByteArray absurdSize = QByteArray::fromHex("7fffffff") + qCompress("<Configure/>").mid(4);
    // Three kinds of damage: no compressed data, unfinished XML that unpacks well, and a false
    // length.
    for (const QByteArray& damaged : {QByteArray("rubbish"), qCompress("<Configure>"), absurdSize}) {
        saveFile(path, damaged);
        EXPECT_FALSE(store.load());
        EXPECT_EQ(readFile(path), damaged);

        // Loading leaves the damaged file as it is; the next save moves it aside. From the second
        // round on, an earlier ".damaged" file has to be replaced.
        store.saveOrUpdateUserRecord("a", "", false, false, true);
        EXPECT_EQ(readFile(path + ".damaged"), damaged);
        EXPECT_TRUE(store.load());
        EXPECT_EQ(names(), QStringList{"a"});
    }
}
