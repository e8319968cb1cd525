// The update of the client for Windows, under Wine: the installer of the shipped folder
// (TOVA_WINDOWS_INSTALLER) is served by the development server as the newest version, signed for the test by
// the publisher that the build trusts, under a root that only this person's computer trusts. Spoilt copies of
// it must be refused.
//
// It runs where TOVA_WINDOWS_DIST, TOVA_WINDOWS_TESTS (see Person.h) and TOVA_WINDOWS_INSTALLER name the
// Windows build.
#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "lesson/Story.h"
#include "support/Paths.h"
#include "support/Wait.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace {

const QString dataFolder = "AppData/Local/TovaPcClient/";
/// Left in the data directory, which only the first start after an update clears.
const QString earlierFile = dataFolder + "images/earlier.png";

struct Refusal {
    const char* installer;
    const char* notice;
};

/// Made by tests/platform/win32/sign_fixtures.sh.
const Refusal refusals[] = {
    {"unsigned.exe", "升级包没有数字签名，已取消升级"},
    {"altered.exe", "升级包校验失败，已取消升级"},
    {"other.exe", "升级包不是由本程序的发布者签名的，已取消升级"},
    {"expired.exe", "升级包的签名证书已过期，已取消升级"},
};

/// The version as the program's version resource holds it.
QByteArray asResourceText(const QString& version)
{
    return QByteArray(reinterpret_cast<const char*>(version.utf16()), version.size() * 2);
}

class WindowsUpdate : public Story
{
protected:
    void SetUp() override;
    std::vector<Person*> cast() override;

public:
    void installedClientIsOlder();
    void spoiltInstallersAreRefused();
    void signedInstallerUpdatesTheClient();
    void aMarkerThatStaysCountsOnce();

private:
    void publish(const QString& installer);
    void acceptsTheOffer();

protected:
    /// The computer that is updated.
    System windows = System::Windows;

private:
    QTemporaryDir signedFolder;
    QString probe;
    std::optional<Person> user;
    QByteArray olderProgram;
};

TEST_F(WindowsUpdate, OnlyTheSignedInstallerIsStarted)
{
    PLAY(installedClientIsOlder);
    PLAY(spoiltInstallersAreRefused);
    PLAY(signedInstallerUpdatesTheClient);
    PLAY(aMarkerThatStaysCountsOnce);
}

/// The 32-bit client on a 32-bit Windows, where it lies in the one "Program Files".
class WindowsUpdateOn32Bits : public WindowsUpdate
{
protected:
    WindowsUpdateOn32Bits() { windows = System::Windows32; }
};

TEST_F(WindowsUpdateOn32Bits, OnlyTheSignedInstallerIsStarted)
{
    PLAY(installedClientIsOlder);
    PLAY(spoiltInstallersAreRefused);
    PLAY(signedInstallerUpdatesTheClient);
}

/// The program of the installed client claims an older version, of the same length.
void WindowsUpdate::installedClientIsOlder()
{
    QString older = build::version;
    older.replace(QRegularExpression("[1-9]"), "0");
    ASSERT_NE(older, build::version) << "no version is older than " << build::version;

    QByteArray program = readFile(user->programFile());
    const int count = program.count(asResourceText(build::version));
    ASSERT_GT(count, 0) << "the program's version resource holds no " << build::version;
    program.replace(asResourceText(build::version), asResourceText(older));
    ASSERT_TRUE(saveFile(user->programFile(), program));
    olderProgram = program;
    ASSERT_TRUE(saveFile(user->file(earlierFile), "not a picture"));
}

void WindowsUpdate::spoiltInstallersAreRefused()
{
    const QString marker = QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe");
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.installer);
        publish(refusal.installer);
        user->startsClient();
        acceptsTheOffer();
        user->clicks(with("MessageTips", refusal.notice) + " PButtonOk");
        user->sees("LoginDialog");
        EXPECT_FALSE(QFile::exists(user->file(dataFolder + "AutoUpdate.exe")));

        user->clicks("LoginDialog PButtonClose");
        user->seesClientEnd();
        // An installer started after all would have waited for the client to end: once it has, nothing runs
        // on, and nothing was installed.
        user->seesWindowsAtRest();
        EXPECT_FALSE(QFile::exists(marker)) << "the installer ran";
        EXPECT_TRUE(readFile(user->programFile()) == olderProgram) << "the program was replaced";
        EXPECT_TRUE(QFile::exists(user->file(earlierFile)));
    }
}

/// Meanwhile a program of the user swaps the installer for an unsigned one whenever it can, from its check
/// on. What runs is the checked installer, and the new client is started by the step that the old one left.
void WindowsUpdate::signedInstallerUpdatesTheClient()
{
    publish("good.exe");
    const QString installer = user->file(dataFolder + "AutoUpdate.exe");
    const auto swapper = user->startsOnWindows(
        probe, {"swap-installer", "Z:" + installer, "Z:" + signedFolder.filePath("decoy.exe")});
    user->startsClient();
    acceptsTheOffer();
    user->seesClientRestarted();

    // The installer has put the newer program in place, and it starts afresh.
    user->sees("WelcomeDlg");
    ASSERT_EQ(swapper->state(), QProcess::Running)
        << "the swapper ended early, with " << swapper->exitCode() << ": "
        << swapper->readAllStandardOutput().toStdString() << swapper->readAllStandardError().toStdString();
    swapper->closeWriteChannel();
    ASSERT_TRUE(swapper->waitForFinished(patienceMs));
    const QStringList said =
        QString::fromUtf8(swapper->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 2) << said.join('|').toStdString();
    EXPECT_EQ(said[0].trimmed(), "swapping") << "the installer was not checked, or not marked, meanwhile";
    qInfo() << "the installer was swapped away" << said[1].trimmed() << "times";
    EXPECT_FALSE(QFile::exists(user->file("decoy-ran.txt"))) << "the installer read another installer";
    EXPECT_TRUE(readFile(user->programFile()).contains(asResourceText(build::version)));
    EXPECT_FALSE(QFile::exists(QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe")));
    EXPECT_FALSE(QFile::exists(user->file(earlierFile)));
    user->clicks("WelcomeDlg btnIgnore");
    user->sees("LoginDialog");
    user->seesNo("WelcomeDlg");
}

/// A user who may not change the program's folder cannot remove the installer's marker; like Windows, Wine
/// refuses to delete a read-only file. Only the first start after the update starts afresh.
void WindowsUpdate::aMarkerThatStaysCountsOnce()
{
    user->clicks("LoginDialog PButtonClose");
    user->seesWindowsAtRest();
    const QString marker = QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe");
    ASSERT_TRUE(saveFile(marker, ""));
    ASSERT_TRUE(QFile::setPermissions(marker, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(saveFile(user->file(earlierFile), "not a picture"));

    user->startsClient();
    user->sees("WelcomeDlg");
    EXPECT_FALSE(QFile::exists(user->file(earlierFile)));
    EXPECT_TRUE(QFile::exists(marker)) << "Wine deleted a read-only file";
    user->clicks("WelcomeDlg btnIgnore");
    user->clicks("LoginDialog PButtonClose");
    user->seesClientEnd();

    ASSERT_TRUE(saveFile(user->file(earlierFile), "not a picture"));
    for (int start = 0; start < 2; ++start) {
        user->startsClient();
        user->sees("LoginDialog");
        user->seesNo("WelcomeDlg");
        EXPECT_TRUE(QFile::exists(user->file(earlierFile))) << "start " << start;
        EXPECT_FALSE(QFile::exists(user->file(dataFolder + "AfterUpdate.exe"))) << "start " << start;
        user->clicks("LoginDialog PButtonClose");
        user->seesClientEnd();
    }
}

// The frame of the story

/// The installed client's version is not the newest, which the installer brings.
void WindowsUpdate::publish(const QString& installer)
{
    const QString folder = server.backend().folder("update");
    ASSERT_TRUE(saveFile(folder + "release.txt", QByteArray(build::version) + "\n新的白板"));
    ASSERT_TRUE(saveFile(folder + "installer", readFile(signedFolder.filePath(installer))));
}

void WindowsUpdate::acceptsTheOffer()
{
    user->sees("DialogUpdateTip");
    EXPECT_EQ(user->reads("DialogUpdateTip labelVersion"), QString("V") + build::version);
    user->clicks("DialogUpdateTip btnOK");
}

/// Signing the installer and setting up the Windows computer take a while, so they wait until the test is
/// known to run.
void WindowsUpdate::SetUp()
{
    if (!windowsAsked())
        GTEST_SKIP() << "no Windows build is named";
    const QString missing = windowsMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    const QString installer = qEnvironmentVariable("TOVA_WINDOWS_INSTALLER");
    ASSERT_TRUE(QFile::exists(installer)) << "TOVA_WINDOWS_INSTALLER names no installer";
    if (windows == System::Windows32 && !windowsBuildIs32Bits())
        GTEST_SKIP() << "a 64-bit client does not run on a 32-bit Windows";

    QProcess signing;
    signing.setProcessChannelMode(QProcess::MergedChannels);
    signing.start(SIGN_FIXTURES, {installer, build::updatePublisher, signedFolder.path()});
    ASSERT_TRUE(signing.waitForFinished(300'000) && signing.exitCode() == 0)
        << signing.readAll().toStdString();

    user.emplace("user", server.host(), windows);
    probe = qEnvironmentVariable("TOVA_WINDOWS_TESTS") + "/platform_probe.exe";
    ASSERT_EQ(user->runsOnWindows(probe, {"trust-root", "Z:" + signedFolder.filePath("root.der")}), "done");
}

std::vector<Person*> WindowsUpdate::cast()
{
    return user ? std::vector<Person*>{&*user} : std::vector<Person*>{};
}

} // namespace
