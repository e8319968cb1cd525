// The update of the client for Windows, under Wine: the installer of the shipped folder
// (TOVA_WINDOWS_INSTALLER) is served by the development server as the newest version, signed for the test by
// the publisher that the build trusts, under a root that only this person's computer trusts. Spoilt copies of
// it must be refused.
//
// It runs where TOVA_WINDOWS_DIST, TOVA_WINDOWS_TESTS (see Person.h) and TOVA_WINDOWS_INSTALLER name the
// Windows build. The service offers one installer to every Windows: where TOVA_WINDOWS_OTHER_DIST,
// TOVA_WINDOWS_OTHER_TESTS and TOVA_WINDOWS_OTHER_INSTALLER name the build of the other architecture, each
// installer also updates the other's client, and a 64-bit one is refused on a 32-bit Windows.
#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "lesson/Story.h"
#include "support/Paths.h"
#include "support/Wait.h"

#include <QDebug>
#include <QDirIterator>
#include <QLocalServer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString dataFolder = "AppData/Local/TovaPcClient/";
/// Left in the data directory, which only the first start after an update clears.
const QString earlierFile = dataFolder + "images/earlier.png";

struct Refusal {
    const char* installer;
    const char* notice;
};

/// Where the client is installed and registered, and where an entry in the registry's other view says it is:
/// neither is where an installer puts a new client. Where the installer reads its own view first, as it must,
/// the other view's folder holds a program too.
const QString schoolFolder = R"(C:\School\Tova)";
const QString decoyFolder = R"(C:\Old\TovaPcClient)";
/// What the older client's installer put in its folder and listed, which the newer build lacks: a plug-in
/// beside the ones that it brings, one in a folder of its own, and a DLL.
const QString leftovers[] = {R"(imageformats\qtga.dll)", R"(iconengines\qsvgicon.dll)", "tovaold.dll"};
/// The user's own file in the program's folder, and one beside it. The older list names them too, by a
/// pattern and by a way out of the folder, which name no file of the installation.
const QString ownFile = "notes.txt";
const QString besideFile = R"(..\beside.txt)";
/// Folders of the program's folder that a user made links to folders outside, each to one of its own, and a
/// file there that the older list names through each, with either separator: ways out of the folder that
/// only the disk shows. Windows cuts spaces and dots off the end of a path's last part and reads NUL, CON or
/// COM1 there, with an extension or not, as a device, but reads the same part in the middle of a path as it
/// is written. So for every name but the first, a folder looked at as the end of a path is another thing
/// than the one that a deletion below it goes through: "x " and "x. " would be the plain folder beside them.
const QString linkFolders[] = {"link", "x ", " ", "x. ", "NUL", "CON", "COM1", "nul.txt"};
const QString plainFolder = "x";
const QString outsideFolder = R"(C:\Outside)";
const QString victim = "victim.txt";
/// The file that the link of that row leads to.
QString outsideFile(int row)
{
    return QString(R"(%1\%2\%3)").arg(outsideFolder).arg(row).arg(victim);
}
QStringList listedToo()
{
    QStringList listed{"*.txt", besideFile};
    for (const QString& link : linkFolders)
        listed << link + '\\' + victim << link + '/' + victim;
    return listed;
}
/// The user's own file in the program's folder may be changed by anybody, as Wine reads an access list into
/// a file's mode.
const QFile::Permissions anybodysFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                        QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther | QFile::WriteOther;
const QFile::Permissions othersMay = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
/// Another account's file, which only that account may read, and the name by which a user gives it a second
/// name (a hard link) in the program's folder, where the folder's access would open it to all users.
const QString anothersFile = R"(C:\Private\another.txt)";
const QFile::Permissions anothersOnly =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
const QString secondName = "another.txt";
/// Where a user renamed the folder above the program's folder, or moved the program's folder, to put a copy
/// of his own in its place; and where he made that copy, when a link in its place leads to it.
const QString movedParent = R"(C:\School.old)";
const QString usersCopy = R"(C:\Copy\Tova)";
/// A folder of the installation.
const QString movedFolder = "imageformats";
/// Where the installers of the two architectures put a new client.
const QString defaultFolders[] = {R"(C:\Program Files\TovaPcClient)",
                                  R"(C:\Program Files (x86)\TovaPcClient)"};
/// For every user.
const QString shortcuts[] = {R"(C:\users\Public\Desktop\Tova.lnk)",
                             R"(C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tova.lnk)"};
const QString clientKey = R"(HKLM\Software\TovaPcClient)";
const QString uninstallKey = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TovaPcClient)";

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

/// Every file below a folder, with its content.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        files.insert(path, readFile(path));
    }
    return files;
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
    void theShortcutsStartTheClient();
    void uninstallingLeavesTheDataDirectory();
    void theOtherArchitectureIsUpdatedWhereItIs();
    void aFirstInstallationDeletesNothing();
    void aFolderThatTheInstallerMakesIsTheAdministrators();
    void anUpdateGivesAllInTheFolderToTheAdministrators();
    void anUpdateDeletesNothingListed();
    void aSocketIsInTheFolder();
    void anothersFileHasASecondNameInTheFolder();
    void whereTheFolderCannotBeGivenNothingListedIsDeleted();
    void itsParentIsRenamedAndACopyPutInItsPlace();
    void itIsReplacedByALinkToACopy();
    void anUpdateOfAReplacedFolderChangesNothingThere();
    void uninstallingAReplacedFolderRemovesNothingThere();
    /// Takes the offer of the signed installer from the installed client: the newer client starts afresh.
    void updatesByTheOffer();
    /// Goes on from the welcome pages to the login window, and closes it: nothing runs on.
    void endsFromTheWelcomePages();
    void anInstallerThatCannotRunIsRefused();
    void aCopyElsewhereRestartsAsTheInstalledClient();
    void anInstallerThatGivesUpAtOnceLeavesTheClient();
    void whereNoStepRunsTheInstallerStartsTheClient();
    void whereTheStepEndsFirstTheInstallerStartsTheClient();

private:
    void publish(const QString& installer);
    void acceptsTheOffer();
    /// The update's program lies in the folder of the one that it replaced, registered there and nowhere
    /// else, with its shortcuts and its entry in the list of installed programs, and nothing is left there of
    /// the older one.
    void seesInstalledWhereItWas();
    /// The Linux path of a file in the program's folder, named as the installer's list names it.
    QString inProgramFolder(const QString& name) const;
    /// Every file that a link of the program's folder leads to stays.
    void seesNothingDeletedThroughALink();
    /// Another account's file keeps its access and what it holds.
    void seesAnothersFileUnchanged();
    /// Puts the second name of another account's file in a folder.
    void givesAnothersFileASecondNameIn(const QString& folder);
    /// Copies the program's folder, which lies at `from`, to `to`: its links stay links.
    void copiesFolder(const QString& from, const QString& to);
    /// Whether the folder that the client was installed into is found again by the installer: one that it
    /// made, whose identity its key records.
    bool isFoundAgain() const { return made && recorded; }

protected:
    /// The computer that is updated.
    System windows = System::Windows;
    /// Whether the installed client, or the installer served, is of the other architecture's build.
    bool otherClient = false;
    bool otherInstaller = false;
    /// Where the client is installed; empty for where its own installer puts it.
    QString folder = schoolFolder;
    /// Whether that folder is registered, and the other view names another.
    bool registered = true;
    /// Whether the client's key records that the installer made the folder, as it does for one that was not
    /// there before the first installation, and the folder's identity, which an older installer did not.
    bool made = true;
    bool recorded = true;

private:
    QTemporaryDir signedFolder;
    QString probe;
    std::optional<Person> user;
    QByteArray olderProgram;
    QMap<QString, QByteArray> decoyFiles;
    std::unique_ptr<QLocalServer> socket;
    /// The program's folder that a user moved away, with what it held then, and what the client's key
    /// recorded of the folder before it was replaced.
    QString movedAway;
    QMap<QString, QByteArray> movedFiles;
    QString identityBefore;
};

TEST_F(WindowsUpdate, OnlyTheSignedInstallerIsStarted)
{
    PLAY(installedClientIsOlder);
    PLAY(spoiltInstallersAreRefused);
    PLAY(signedInstallerUpdatesTheClient);
    PLAY(aMarkerThatStaysCountsOnce);
    PLAY(theShortcutsStartTheClient);
    PLAY(uninstallingLeavesTheDataDirectory);
}

/// The user runs the client from a folder of his own, which no installer knows; the installer updates the
/// installed client.
TEST_F(WindowsUpdate, ACopyElsewhereRestartsAsTheInstalledClient)
{
    PLAY(installedClientIsOlder);
    PLAY(aCopyElsewhereRestartsAsTheInstalledClient);
}

TEST_F(WindowsUpdate, AnInstallerThatGivesUpAtOnceLeavesTheClient)
{
    PLAY(installedClientIsOlder);
    PLAY(anInstallerThatGivesUpAtOnceLeavesTheClient);
}

TEST_F(WindowsUpdate, WhereNoStepRunsTheInstallerStartsTheClient)
{
    PLAY(installedClientIsOlder);
    PLAY(whereNoStepRunsTheInstallerStartsTheClient);
}

TEST_F(WindowsUpdate, WhereTheStepEndsFirstTheInstallerStartsTheClient)
{
    PLAY(installedClientIsOlder);
    PLAY(whereTheStepEndsFirstTheInstallerStartsTheClient);
}

/// The 32-bit client on a 32-bit Windows, which has one "Program Files" and one view of the registry.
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
    PLAY(theShortcutsStartTheClient);
    PLAY(uninstallingLeavesTheDataDirectory);
}

/// The installer of the other architecture, offered to the client where its own installer put it.
class WindowsUpdateByOtherInstaller : public WindowsUpdate
{
protected:
    WindowsUpdateByOtherInstaller()
    {
        otherInstaller = true;
        folder.clear();
    }
};

TEST_F(WindowsUpdateByOtherInstaller, UpdatesTheClientWhereItIs)
{
    PLAY(installedClientIsOlder);
    PLAY(theOtherArchitectureIsUpdatedWhereItIs);
}

/// The client of the other architecture, where its own installer put it, offered this installer.
class WindowsUpdateOfOtherClient : public WindowsUpdate
{
protected:
    WindowsUpdateOfOtherClient()
    {
        otherClient = true;
        folder.clear();
    }
};

TEST_F(WindowsUpdateOfOtherClient, UpdatesTheClientWhereItIs)
{
    PLAY(installedClientIsOlder);
    PLAY(theOtherArchitectureIsUpdatedWhereItIs);
}

/// The 32-bit client on a 32-bit Windows, offered the 64-bit installer.
class WindowsUpdateOn32BitsByOtherInstaller : public WindowsUpdate
{
protected:
    WindowsUpdateOn32BitsByOtherInstaller()
    {
        windows = System::Windows32;
        otherInstaller = true;
    }
};

TEST_F(WindowsUpdateOn32BitsByOtherInstaller, IsRefusedBeforeItAsksForAdministratorRights)
{
    PLAY(installedClientIsOlder);
    PLAY(anInstallerThatCannotRunIsRefused);
}

/// The folder of the older client, with its list, is registered nowhere, as the folder of any other program.
class WindowsUpdateWhereNothingIsRegistered : public WindowsUpdate
{
protected:
    WindowsUpdateWhereNothingIsRegistered()
    {
        registered = false;
        made = false;
    }
};

TEST_F(WindowsUpdateWhereNothingIsRegistered, AFirstInstallationDeletesNothing)
{
    PLAY(installedClientIsOlder);
    PLAY(aFirstInstallationDeletesNothing);
}

TEST_F(WindowsUpdateWhereNothingIsRegistered, AFolderThatItMakesIsTheAdministrators)
{
    PLAY(installedClientIsOlder);
    PLAY(aFolderThatTheInstallerMakesIsTheAdministrators);
}

/// The installer made the folder of the older client at its first installation, and recorded so.
using WindowsUpdateOfAFolderItMade = WindowsUpdate;

TEST_F(WindowsUpdateOfAFolderItMade, GivesAllInItToTheAdministrators)
{
    PLAY(installedClientIsOlder);
    PLAY(anUpdateGivesAllInTheFolderToTheAdministrators);
}

TEST_F(WindowsUpdateOfAFolderItMade, WhereASocketCannotBeGivenDeletesNothingListed)
{
    PLAY(installedClientIsOlder);
    PLAY(aSocketIsInTheFolder);
    PLAY(whereTheFolderCannotBeGivenNothingListedIsDeleted);
}

TEST_F(WindowsUpdateOfAFolderItMade, WhereAFileHasASecondNameDeletesNothingListed)
{
    PLAY(installedClientIsOlder);
    PLAY(anothersFileHasASecondNameInTheFolder);
    PLAY(whereTheFolderCannotBeGivenNothingListedIsDeleted);
}

/// A user has put a folder of his own where the installer made the program's folder: another folder in its
/// place, or a link to one.
using WindowsUpdateOfAReplacedFolder = WindowsUpdate;

TEST_F(WindowsUpdateOfAReplacedFolder, WhereItsParentWasRenamedChangesNothingThere)
{
    PLAY(installedClientIsOlder);
    PLAY(itsParentIsRenamedAndACopyPutInItsPlace);
    PLAY(anUpdateOfAReplacedFolderChangesNothingThere);
}

TEST_F(WindowsUpdateOfAReplacedFolder, WhereALinkStandsInItsPlaceChangesNothingThere)
{
    PLAY(installedClientIsOlder);
    PLAY(itIsReplacedByALinkToACopy);
    PLAY(anUpdateOfAReplacedFolderChangesNothingThere);
}

TEST_F(WindowsUpdateOfAReplacedFolder, UninstallingRemovesNothingThere)
{
    PLAY(installedClientIsOlder);
    PLAY(updatesByTheOffer);
    PLAY(endsFromTheWelcomePages);
    PLAY(itIsReplacedByALinkToACopy);
    PLAY(uninstallingAReplacedFolderRemovesNothingThere);
}

/// The folder was there before the first installation: an administrator chose it, and users may write there.
class WindowsUpdateOfAFolderThatWasThere : public WindowsUpdate
{
protected:
    WindowsUpdateOfAFolderThatWasThere() { made = false; }
};

TEST_F(WindowsUpdateOfAFolderThatWasThere, DeletesNothingListed)
{
    PLAY(installedClientIsOlder);
    PLAY(anUpdateDeletesNothingListed);
}

/// An older installer made the folder, and recorded so, but not the folder's identity.
class WindowsUpdateOfAnUnrecordedFolder : public WindowsUpdate
{
protected:
    WindowsUpdateOfAnUnrecordedFolder() { recorded = false; }
};

TEST_F(WindowsUpdateOfAnUnrecordedFolder, RecordsItAndDeletesNothingListed)
{
    PLAY(installedClientIsOlder);
    PLAY(anUpdateDeletesNothingListed);
}

/// The program of the installed client claims an older version, of the same length. Its installer left files
/// that the newer build lacks, and the user keeps a file in the folder.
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

    for (const QString& leftover : leftovers)
        ASSERT_TRUE(saveFile(inProgramFolder(leftover), "older"));
    ASSERT_TRUE(saveFile(inProgramFolder(ownFile), "the user's"));
    ASSERT_TRUE(QFile::setPermissions(inProgramFolder(ownFile), anybodysFile));
    ASSERT_TRUE(saveFile(inProgramFolder(besideFile), "beside"));
    ASSERT_TRUE(QDir().mkpath(inProgramFolder(plainFolder)));
    for (int row = 0; row < int(std::size(linkFolders)); ++row) {
        const QString outside = user->fileOnWindows(outsideFile(row));
        ASSERT_TRUE(saveFile(outside, "outside"));
        // Wine shows a link of Unix as a reparse point, as Windows shows a junction.
        ASSERT_TRUE(QFile::link(QFileInfo(outside).path(), inProgramFolder(linkFolders[row])))
            << '"' << linkFolders[row].toStdString() << '"';
    }
    if (windows != System::Windows32 && !otherClient && !otherInstaller) {
        ASSERT_TRUE(saveFile(user->fileOnWindows(decoyFolder + R"(\tovaPcClient.exe)"), olderProgram));
    }
    decoyFiles = filesBelow(user->fileOnWindows(decoyFolder));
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
    seesInstalledWhereItWas();
    user->clicks("LoginDialog PButtonClose");
    user->seesWindowsAtRest();
}

/// A user who may not change the program's folder cannot remove the installer's marker; like Windows, Wine
/// refuses to delete a read-only file. Only the first start after the update starts afresh.
void WindowsUpdate::aMarkerThatStaysCountsOnce()
{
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

void WindowsUpdate::theShortcutsStartTheClient()
{
    for (const QString& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.toStdString());
        user->opensShortcut(shortcut);
        user->sees("LoginDialog");
        user->clicks("LoginDialog PButtonClose");
        user->seesWindowsAtRest();
    }
}

/// As the list of installed programs does it, without a question.
void WindowsUpdate::uninstallingLeavesTheDataDirectory()
{
    const QString installed = user->programFolder();
    const QString uninstaller = installed + R"(\uninstall.exe)";
    ASSERT_EQ(user->readsRegistry(uninstallKey).value("QuietUninstallString"), '"' + uninstaller + "\" /S");
    ASSERT_TRUE(saveFile(user->file(earlierFile), "kept"));
    const QMap<QString, QByteArray> data = filesBelow(user->file(dataFolder));
    // It would keep the folder.
    ASSERT_TRUE(QFile::remove(inProgramFolder(ownFile)));
    // A folder of the installation that a user moved elsewhere, and left a link to in its place.
    const QString moved = user->fileOnWindows(outsideFolder + '\\' + movedFolder);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(moved).path()));
    ASSERT_TRUE(QDir().rename(inProgramFolder(movedFolder), moved));
    ASSERT_TRUE(QFile::link(moved, inProgramFolder(movedFolder)));
    const QMap<QString, QByteArray> movedFiles = filesBelow(moved);
    ASSERT_FALSE(movedFiles.isEmpty());
    user->runsOnWindows(uninstaller, {"/S"});
    // It goes on from a copy of itself, so that it can remove its own file.
    user->seesWindowsAtRest();

    // Nothing stays of the program's folder but the links and the user's plain folder, which keep it.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList left = QDir(user->fileOnWindows(installed)).entryList(everything);
    QStringList kept{movedFolder, plainFolder};
    for (const QString& link : linkFolders)
        kept << link;
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(filesBelow(moved) == movedFiles) << "deleted through a link";
    for (const QString& shortcut : shortcuts)
        EXPECT_FALSE(QFileInfo::exists(user->fileOnWindows(shortcut))) << shortcut.toStdString();
    EXPECT_TRUE(user->readsRegistry(clientKey).isEmpty());
    EXPECT_TRUE(user->readsRegistry(uninstallKey).isEmpty());
    // What names another folder is another's.
    if (windows != System::Windows32) {
        EXPECT_EQ(user->readsRegistry(clientKey, true).value("InstallDir"), decoyFolder);
    }
    EXPECT_TRUE(filesBelow(user->file(dataFolder)) == data) << "the data directory changed";
    EXPECT_TRUE(filesBelow(user->fileOnWindows(decoyFolder)) == decoyFiles)
        << "the other view's folder changed";
    EXPECT_EQ(readFile(inProgramFolder(besideFile)), "beside");
    seesNothingDeletedThroughALink();
}

/// Without an inspector of the update's architecture, the client that it starts shows itself by what it
/// does at its first start: it removes the marker and clears the data directory.
void WindowsUpdate::theOtherArchitectureIsUpdatedWhereItIs()
{
    publish("good.exe");
    user->startsClient();
    acceptsTheOffer();
    user->seesClientRestarted();

    const QString marker = QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe");
    EXPECT_SOON(!QFile::exists(marker) && !QFile::exists(user->file(earlierFile)));
    EXPECT_TRUE(readFile(user->programFile()).contains(asResourceText(build::version)));
    EXPECT_EQ(isFor32Bits(user->programFile()), isFor32Bits(signedFolder.filePath("good.exe")));
    seesInstalledWhereItWas();
}

void WindowsUpdate::anInstallerThatCannotRunIsRefused()
{
    publish("good.exe");
    user->startsClient();
    acceptsTheOffer();
    user->clicks(with("MessageTips", "升级包与本机的Windows不兼容，已取消升级") + " PButtonOk");
    user->sees("LoginDialog");
    EXPECT_FALSE(QFile::exists(user->file(dataFolder + "AutoUpdate.exe")));
    // Nobody was asked for administrator rights for it.
    const QString layers = R"(HKCU\Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Layers)";
    for (const QString& name : user->readsRegistry(layers).keys())
        EXPECT_FALSE(name.endsWith("AutoUpdate.exe", Qt::CaseInsensitive)) << name.toStdString();

    user->clicks("LoginDialog PButtonClose");
    user->seesClientEnd();
    user->seesWindowsAtRest();
    EXPECT_FALSE(QFile::exists(QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe")));
    EXPECT_TRUE(readFile(user->programFile()) == olderProgram) << "the program was replaced";
}

/// An administrator installs the client, silently, into a folder that holds a list of installed files of
/// which the installer knows nothing: anybody who may write there could have written it.
void WindowsUpdate::aFirstInstallationDeletesNothing()
{
    const QMap<QString, QByteArray> before = filesBelow(user->fileOnWindows(user->programFolder()));
    user->installsBy(signedFolder.filePath("good.exe"), {"/S", "/D=" + user->programFolder()});
    user->sees("WelcomeDlg");
    EXPECT_TRUE(readFile(user->programFile()).contains(asResourceText(build::version)));
    EXPECT_EQ(user->readsRegistry(clientKey).value("InstallDir"), user->programFolder());
    const QMap<QString, QByteArray> after = filesBelow(user->fileOnWindows(user->programFolder()));
    for (auto file = before.begin(); file != before.end(); ++file)
        EXPECT_TRUE(after.contains(file.key())) << file.key().toStdString();
    seesNothingDeletedThroughALink();
    // The folder was there: its access is the administrator's choice, and nothing records that the
    // installer made it; what is recorded is which folder it is.
    EXPECT_EQ(user->readsRegistry(clientKey).value("FolderMade"), "");
    EXPECT_EQ(user->readsRegistry(clientKey).value("FolderId"),
              user->readsFolderIdentity(user->programFolder()));
    EXPECT_EQ(QFile::permissions(inProgramFolder(ownFile)), anybodysFile);
    endsFromTheWelcomePages();
}

/// An administrator installs the client, silently, into a folder that is not there yet, below another that is
/// not there either: the installer makes both, each the administrators' from the start, and records that it
/// made the folder, and which folder that is. Wine reads a folder's access list into its mode.
void WindowsUpdate::aFolderThatTheInstallerMakesIsTheAdministrators()
{
    const QString newFolder = R"(C:\Made\TovaPcClient)";
    const QString above = QFileInfo(user->fileOnWindows(newFolder)).path();
    ASSERT_FALSE(QFileInfo::exists(above));
    user->installsBy(signedFolder.filePath("good.exe"), {"/S", "/D=" + newFolder});
    user->sees("WelcomeDlg");
    const QMap<QString, QString> key = user->readsRegistry(clientKey);
    EXPECT_EQ(key.value("InstallDir"), newFolder);
    EXPECT_EQ(key.value("FolderMade"), "0x1");
    EXPECT_EQ(key.value("FolderId"), user->readsFolderIdentity(newFolder));
    for (const QString& madeHere : {user->fileOnWindows(newFolder), above})
        EXPECT_EQ(QFile::permissions(madeHere) & othersMay, 0) << madeHere.toStdString();
    endsFromTheWelcomePages();
}

/// In the folder that the installer made, a user has made a file and a folder that anybody may change, and
/// the links. The update gives all of it to the administrators before it removes what the older list names,
/// and follows no link.
void WindowsUpdate::anUpdateGivesAllInTheFolderToTheAdministrators()
{
    const QString ownFolder = inProgramFolder("mine");
    ASSERT_TRUE(QDir().mkpath(ownFolder));
    ASSERT_TRUE(QFile::setPermissions(ownFolder, anybodysFile | QFile::ExeOwner | QFile::ExeUser |
                                                     QFile::ExeGroup | QFile::ExeOther));
    QMap<QString, QFile::Permissions> outside;
    for (int row = 0; row < int(std::size(linkFolders)); ++row) {
        const QString folder = QFileInfo(user->fileOnWindows(outsideFile(row))).path();
        outside.insert(folder, QFile::permissions(folder));
    }
    updatesByTheOffer();
    seesInstalledWhereItWas();
    EXPECT_EQ(QFile::permissions(ownFolder) & othersMay, 0);
    EXPECT_EQ(QFile::permissions(user->fileOnWindows(user->programFolder())) & othersMay, 0);
    for (auto folder = outside.begin(); folder != outside.end(); ++folder)
        EXPECT_EQ(QFile::permissions(folder.key()), folder.value()) << "followed a link to " << folder.key();
    endsFromTheWelcomePages();
}

/// Something below the folder that the installer made that cannot be given to the administrators: a socket of
/// Unix, which Wine cannot open.
void WindowsUpdate::aSocketIsInTheFolder()
{
    socket = std::make_unique<QLocalServer>();
    ASSERT_TRUE(socket->listen(inProgramFolder("socket"))) << socket->errorString();
}

/// Something below the folder that the installer made that must not be given to the administrators: a second
/// name of another account's file, whose access the folder's would replace.
void WindowsUpdate::anothersFileHasASecondNameInTheFolder()
{
    givesAnothersFileASecondNameIn(inProgramFolder({}));
}

/// The update then removes nothing that the older list names, and installs all the same.
void WindowsUpdate::whereTheFolderCannotBeGivenNothingListedIsDeleted()
{
    updatesByTheOffer();
    EXPECT_FALSE(QFile::exists(QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe")));
    for (const QString& leftover : leftovers)
        EXPECT_TRUE(QFileInfo::exists(inProgramFolder(leftover))) << leftover.toStdString();
    seesNothingDeletedThroughALink();
    EXPECT_EQ(readFile(inProgramFolder(ownFile)), "the user's");
    EXPECT_EQ(user->readsRegistry(clientKey).value("FolderMade"), "0x1");
    if (QFileInfo::exists(user->fileOnWindows(anothersFile)))
        seesAnothersFileUnchanged();
    endsFromTheWelcomePages();
}

/// An update of a folder that the installer cannot tell as its own: one that was there before the first
/// installation, or one that an older installer made and recorded only so. It changes no access there and
/// deletes nothing that the list names, and records the folder for the next update.
void WindowsUpdate::anUpdateDeletesNothingListed()
{
    updatesByTheOffer();
    seesInstalledWhereItWas();
    endsFromTheWelcomePages();
}

/// A user has renamed the folder above the program's folder, which users may change, and made a copy of the
/// program's folder at its path: the older client, its list of leftovers and its links, and a second name of
/// another account's file.
void WindowsUpdate::itsParentIsRenamedAndACopyPutInItsPlace()
{
    identityBefore = user->readsRegistry(clientKey).value("FolderId");
    const QString program = inProgramFolder({});
    const QString parent = QFileInfo(program).path();
    ASSERT_TRUE(QDir().rename(parent, user->fileOnWindows(movedParent)));
    movedAway = user->fileOnWindows(movedParent + '\\' + QFileInfo(program).fileName());
    movedFiles = filesBelow(movedAway);
    ASSERT_TRUE(QDir().mkpath(parent));
    copiesFolder(movedAway, program);
    givesAnothersFileASecondNameIn(program);
    ASSERT_NE(user->readsFolderIdentity(user->programFolder()), identityBefore);
}

/// A user has moved the program's folder away, and left in its place a link to a copy of it, as above.
void WindowsUpdate::itIsReplacedByALinkToACopy()
{
    identityBefore = user->readsRegistry(clientKey).value("FolderId");
    const QString program = inProgramFolder({});
    movedAway = user->fileOnWindows(movedParent);
    ASSERT_TRUE(QDir().rename(program, movedAway));
    movedFiles = filesBelow(movedAway);
    const QString copy = user->fileOnWindows(usersCopy);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
    copiesFolder(movedAway, copy);
    givesAnothersFileASecondNameIn(copy);
    // Wine shows a link of Unix as a junction.
    ASSERT_TRUE(QFile::link(copy, program));
}

/// The update installs the new client at the path, so that the user gets it, but takes the folder there for
/// none that it made: it changes no access, deletes nothing that the list there names, and forgets that it
/// made the folder.
void WindowsUpdate::anUpdateOfAReplacedFolderChangesNothingThere()
{
    updatesByTheOffer();
    for (const QString& leftover : leftovers)
        EXPECT_TRUE(QFileInfo::exists(inProgramFolder(leftover))) << leftover.toStdString();
    EXPECT_EQ(QFile::permissions(inProgramFolder(ownFile)), anybodysFile);
    seesAnothersFileUnchanged();
    seesNothingDeletedThroughALink();
    EXPECT_TRUE(filesBelow(movedAway) == movedFiles) << "the folder that was moved away changed";
    const QMap<QString, QString> key = user->readsRegistry(clientKey);
    EXPECT_EQ(key.value("InstallDir"), user->programFolder());
    EXPECT_EQ(key.value("FolderMade"), "");
    EXPECT_NE(key.value("FolderId"), identityBefore);
    endsFromTheWelcomePages();
}

/// The uninstaller, run from the list of installed programs, finds a link where it installed the client: it
/// removes nothing behind the link, nor in the folder that was moved away, and forgets the client.
void WindowsUpdate::uninstallingAReplacedFolderRemovesNothingThere()
{
    const QString copy = user->fileOnWindows(usersCopy);
    const QMap<QString, QByteArray> copyFiles = filesBelow(copy);
    const QString uninstaller = user->readsRegistry(uninstallKey).value("QuietUninstallString");
    ASSERT_TRUE(uninstaller.endsWith(R"(\uninstall.exe" /S)")) << uninstaller.toStdString();
    user->runsOnWindows(uninstaller.section('"', 1, 1), {"/S"});
    user->seesWindowsAtRest();
    EXPECT_TRUE(filesBelow(copy) == copyFiles) << "removed behind the link";
    EXPECT_TRUE(filesBelow(movedAway) == movedFiles) << "the folder that was moved away changed";
    EXPECT_TRUE(QFileInfo(inProgramFolder({})).isSymLink());
    seesAnothersFileUnchanged();
    seesNothingDeletedThroughALink();
    EXPECT_TRUE(user->readsRegistry(clientKey).isEmpty());
    EXPECT_TRUE(user->readsRegistry(uninstallKey).isEmpty());
}

/// Where the user unpacked the shipped folder.
const QString unpackedFolder = R"(C:\Unpacked\TovaPcClient)";

/// The client that starts after the update is the installed one, in its new version: it shows the welcome
/// pages, and removes the marker that the installer left beside it. The copy would offer the update again.
void WindowsUpdate::aCopyElsewhereRestartsAsTheInstalledClient()
{
    publish("good.exe");
    const QString copy = user->startsClientCopiedTo(unpackedFolder);
    acceptsTheOffer();
    user->seesClientRestarted();

    user->sees("WelcomeDlg");
    user->seesNo("DialogUpdateTip");
    EXPECT_TRUE(readFile(user->programFile()).contains(asResourceText(build::version)));
    EXPECT_FALSE(QFile::exists(QFileInfo(user->programFile()).dir().filePath("NewUpdate.exe")));
    // The installer neither wrote into the copy nor registered it.
    EXPECT_TRUE(readFile(copy) == olderProgram) << "the copy was replaced";
    EXPECT_FALSE(QFile::exists(QFileInfo(copy).dir().filePath("NewUpdate.exe")));
    seesInstalledWhereItWas();
    user->clicks("WelcomeDlg btnIgnore");
    user->sees("LoginDialog");
    user->clicks("LoginDialog PButtonClose");
    user->seesWindowsAtRest();
}

/// A signed installer that ends with a failure before it shows anything, as one does that finds it cannot
/// install, and then a signed file that is no program, which the system cannot start: the client says so
/// each time and stays, nothing starts another client, and nothing of the update is left in the data
/// directory.
void WindowsUpdate::anInstallerThatGivesUpAtOnceLeavesTheClient()
{
    QTemporaryDir work;
    const QString script = work.filePath("fails.nsi");
    ASSERT_TRUE(saveFile(script, "Unicode true\nRequestExecutionLevel user\nSilentInstall silent\n"
                                 "OutFile \"${OUTFILE}\"\nFunction .onInit\n  SetErrorLevel 3\n  Quit\n"
                                 "FunctionEnd\nSection\nSectionEnd\n"));
    const QString failing = work.filePath("fails.exe");
    QProcess making;
    making.setProcessChannelMode(QProcess::MergedChannels);
    making.start("makensis", {"-V1", "-DOUTFILE=" + failing, script});
    ASSERT_TRUE(making.waitForFinished(patienceMs) && making.exitCode() == 0)
        << making.readAll().toStdString();
    // A library of the client's, of this Windows' processor.
    const QString library = QFileInfo(user->programFile()).dir().filePath("wavesink.dll");
    for (const QString& given : {failing, library}) {
        SCOPED_TRACE(given.toStdString());
        const QString signedCopy = work.filePath(QFileInfo(given).fileName() + ".signed");
        QProcess signing;
        signing.setProcessChannelMode(QProcess::MergedChannels);
        signing.start(SIGN_FIXTURES, {given, build::updatePublisher, signedCopy});
        ASSERT_TRUE(signing.waitForFinished(300'000) && signing.exitCode() == 0)
            << signing.readAll().toStdString();
        // Signed under a root of its own.
        ASSERT_EQ(user->runsOnWindows(probe, {"trust-root", "Z:" + signedCopy + "/root.der"}), "done");
        const QString offered = server.backend().folder("update");
        ASSERT_TRUE(saveFile(offered + "release.txt", QByteArray(build::version) + "\n新的白板"));
        ASSERT_TRUE(saveFile(offered + "installer", readFile(signedCopy + "/good.exe")));

        user->startsClient();
        acceptsTheOffer();
        user->sees(with("MessageTips", "升级程序启动失败"));
        // Removed before the user is told, with the waiting step, which has ended.
        EXPECT_FALSE(QFile::exists(user->file(dataFolder + "AfterUpdate.exe")));
        user->clicks(with("MessageTips", "升级程序启动失败") + " PButtonOk");
        user->sees("LoginDialog");
        EXPECT_TRUE(user->runsClient()) << "the client ended";
        EXPECT_SOON(!QFile::exists(user->file(dataFolder + "AutoUpdate.exe")));
        user->clicks("LoginDialog PButtonClose");
        user->seesClientEnd();
        // The waiting step started no client once the client had ended, and nothing runs on.
        user->seesWindowsAtRest();
        EXPECT_TRUE(readFile(user->programFile()) == olderProgram) << "the program was replaced";
    }
}

/// The waiting step cannot be started: then the installer is not told to start no client, and the shell
/// starts the new one at its end.
void WindowsUpdate::whereNoStepRunsTheInstallerStartsTheClient()
{
    ASSERT_TRUE(saveFile(QFileInfo(user->programFile()).dir().filePath("afterupdate.exe"), "no program"));
    updatesByTheOffer();
    endsFromTheWelcomePages();
}

/// The waiting step starts, and so the installer is told that it starts the client, but it ends before it
/// can follow the installer: the installer, which knows its process, starts the client at its end.
void WindowsUpdate::whereTheStepEndsFirstTheInstallerStartsTheClient()
{
    // The probe, given what the client hands its step, ends at once.
    const QString step = QFileInfo(user->programFile()).dir().filePath("afterupdate.exe");
    ASSERT_TRUE(QFile::remove(step) && QFile::copy(probe, step));
    updatesByTheOffer();
    endsFromTheWelcomePages();
}

void WindowsUpdate::seesInstalledWhereItWas()
{
    const QString installed = user->programFolder();
    for (const QString& elsewhere : defaultFolders) {
        if (elsewhere != installed) {
            EXPECT_FALSE(QFileInfo::exists(user->fileOnWindows(elsewhere))) << elsewhere.toStdString();
        }
    }
    EXPECT_TRUE(filesBelow(user->fileOnWindows(decoyFolder)) == decoyFiles)
        << "the other view's folder changed";

    // Nothing of the older program stays in a folder that the installer made and found again, and what the
    // user keeps there does. In any other, what the list names stays.
    const bool foundAgain = isFoundAgain();
    for (const QString& leftover : leftovers)
        EXPECT_NE(QFileInfo::exists(inProgramFolder(leftover)), foundAgain) << leftover.toStdString();
    EXPECT_NE(QFileInfo::exists(inProgramFolder("iconengines")), foundAgain) << "the folder of a leftover";
    EXPECT_EQ(readFile(inProgramFolder(ownFile)), "the user's");
    EXPECT_EQ(readFile(inProgramFolder(besideFile)), "beside");
    seesNothingDeletedThroughALink();
    // Only a folder that the installer made is given to the administrators: Wine reads its access list
    // into the file's mode, and grants others nothing where it names no one but administrators, the system
    // and users. Elsewhere the user's file keeps its own. Either way the key records the folder.
    const QMap<QString, QString> key = user->readsRegistry(clientKey);
    EXPECT_EQ(key.value("FolderMade"), foundAgain ? "0x1" : "");
    EXPECT_EQ(key.value("FolderId"), user->readsFolderIdentity(installed));
    if (foundAgain)
        EXPECT_EQ(QFile::permissions(inProgramFolder(ownFile)) & othersMay, 0);
    else
        EXPECT_EQ(QFile::permissions(inProgramFolder(ownFile)), anybodysFile);
    // The new list names what the new build put there, for the next update.
    const QByteArray list = readFile(inProgramFolder("installed-files.txt"));
    ASSERT_TRUE(list.startsWith("\xff\xfe"));
    QStringList listed =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(list.constData() + 2), (list.size() - 2) / 2)
            .split("\r\n", Qt::SkipEmptyParts);
    QStringList present;
    const QDir folder(user->fileOnWindows(installed));
    for (const QString& file : filesBelow(folder.path()).keys())
        present << folder.relativeFilePath(file).replace('/', '\\');
    QStringList notListed{"uninstall.exe", "installed-files.txt", ownFile};
    if (!foundAgain)
        notListed << QStringList(std::begin(leftovers), std::end(leftovers));
    for (const QString& file : notListed)
        EXPECT_TRUE(present.removeOne(file)) << file.toStdString();
    listed.sort();
    present.sort();
    EXPECT_EQ(listed, present);

    EXPECT_EQ(user->readsRegistry(clientKey).value("InstallDir"), installed);
    const QMap<QString, QString> entry = user->readsRegistry(uninstallKey);
    EXPECT_EQ(entry.value("DisplayName"), "Tova");
    EXPECT_EQ(entry.value("DisplayVersion"), build::version);
    EXPECT_EQ(entry.value("InstallLocation"), installed);
    EXPECT_EQ(entry.value("DisplayIcon"), installed + R"(\tovaPcClient.exe,0)");
    EXPECT_EQ(entry.value("UninstallString"), '"' + installed + R"(\uninstall.exe")");
    EXPECT_GT(entry.value("EstimatedSize").toUInt(nullptr, 0), 10'000u) << "in KiB";
    EXPECT_TRUE(QFile::exists(user->fileOnWindows(installed + R"(\uninstall.exe)")));
    if (windows != System::Windows32) {
        // The other view keeps what it held, and gets no second entry.
        EXPECT_EQ(user->readsRegistry(clientKey, true).value("InstallDir"), decoyFolder);
        EXPECT_TRUE(user->readsRegistry(uninstallKey, true).isEmpty());
    }
    for (const QString& shortcut : shortcuts) {
        EXPECT_TRUE(
            readFile(user->fileOnWindows(shortcut)).contains((installed + R"(\tovaPcClient.exe)").toUtf8()))
            << shortcut.toStdString();
    }
}

void WindowsUpdate::seesNothingDeletedThroughALink()
{
    for (int row = 0; row < int(std::size(linkFolders)); ++row) {
        EXPECT_EQ(readFile(user->fileOnWindows(outsideFile(row))), QByteArray("outside"))
            << "deleted through \"" << linkFolders[row].toStdString() << '"';
    }
}

void WindowsUpdate::seesAnothersFileUnchanged()
{
    const QString file = user->fileOnWindows(anothersFile);
    EXPECT_EQ(readFile(file), "another's");
    EXPECT_EQ(QFile::permissions(file), anothersOnly) << "its access was changed";
}

void WindowsUpdate::givesAnothersFileASecondNameIn(const QString& folder)
{
    const QString file = user->fileOnWindows(anothersFile);
    ASSERT_TRUE(saveFile(file, "another's"));
    ASSERT_TRUE(QFile::setPermissions(file, anothersOnly));
    ASSERT_EQ(QProcess::execute("ln", {file, folder + '/' + secondName}), 0);
}

void WindowsUpdate::copiesFolder(const QString& from, const QString& to)
{
    ASSERT_EQ(QProcess::execute("cp", {"-R", "--no-dereference", "--preserve=mode", from, to}), 0);
}

QString WindowsUpdate::inProgramFolder(const QString& name) const
{
    // Without "..", which Linux resolves only while the program's folder is there.
    return QDir::cleanPath(user->fileOnWindows(user->programFolder() + '\\' + name));
}

// The frame of the story

/// The installed client's version is not the newest, which the installer brings.
void WindowsUpdate::publish(const QString& installer)
{
    const QString offered = server.backend().folder("update");
    ASSERT_TRUE(saveFile(offered + "release.txt", QByteArray(build::version) + "\n新的白板"));
    ASSERT_TRUE(saveFile(offered + "installer", readFile(signedFolder.filePath(installer))));
}

void WindowsUpdate::acceptsTheOffer()
{
    user->sees("DialogUpdateTip");
    EXPECT_EQ(user->reads("DialogUpdateTip labelVersion"), QString("V") + build::version);
    user->clicks("DialogUpdateTip btnOK");
}

void WindowsUpdate::updatesByTheOffer()
{
    publish("good.exe");
    user->startsClient();
    acceptsTheOffer();
    user->seesClientRestarted();

    user->sees("WelcomeDlg");
    EXPECT_TRUE(readFile(user->programFile()).contains(asResourceText(build::version)));
}

void WindowsUpdate::endsFromTheWelcomePages()
{
    user->clicks("WelcomeDlg btnIgnore");
    user->sees("LoginDialog");
    user->clicks("LoginDialog PButtonClose");
    user->seesWindowsAtRest();
}

/// Signing the installer and setting up the Windows computer take a while, so they wait until the test is
/// known to run.
void WindowsUpdate::SetUp()
{
    if (!windowsAsked())
        GTEST_SKIP() << "no Windows build is named";
    const QString missing = windowsMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    Installation installation{{},          {},         folder, registered ? decoyFolder : QString(),
                              listedToo(), registered, made,   recorded};
    for (const QString& leftover : leftovers)
        installation.listed << leftover;
    if (otherClient || otherInstaller) {
        if (qEnvironmentVariableIsEmpty("TOVA_WINDOWS_OTHER_DIST"))
            GTEST_SKIP() << "no Windows build of the other architecture is named";
        if (otherClient) {
            installation.dist = qEnvironmentVariable("TOVA_WINDOWS_OTHER_DIST");
            installation.tests = qEnvironmentVariable("TOVA_WINDOWS_OTHER_TESTS");
        }
    }
    const QString variable = otherInstaller ? "TOVA_WINDOWS_OTHER_INSTALLER" : "TOVA_WINDOWS_INSTALLER";
    const QString installer = qEnvironmentVariable(variable.toLatin1());
    ASSERT_TRUE(QFile::exists(installer)) << variable.toStdString() << " names no installer";
    const QString client =
        (installation.dist.isEmpty() ? qEnvironmentVariable("TOVA_WINDOWS_DIST") : installation.dist) +
        "/tovaPcClient.exe";
    if (windows == System::Windows32 && !isFor32Bits(client))
        GTEST_SKIP() << "a 64-bit client does not run on a 32-bit Windows";
    if (windows == System::Windows32 && otherInstaller && isFor32Bits(installer))
        GTEST_SKIP() << "the installer of the other architecture runs on a 32-bit Windows";

    QProcess signing;
    signing.setProcessChannelMode(QProcess::MergedChannels);
    signing.start(SIGN_FIXTURES, {installer, build::updatePublisher, signedFolder.path()});
    ASSERT_TRUE(signing.waitForFinished(300'000) && signing.exitCode() == 0)
        << signing.readAll().toStdString();

    user.emplace("user", server.host(), windows, installation);
    probe = qEnvironmentVariable("TOVA_WINDOWS_TESTS") + "/platform_probe.exe";
    ASSERT_EQ(user->runsOnWindows(probe, {"trust-root", "Z:" + signedFolder.filePath("root.der")}), "done");
}

std::vector<Person*> WindowsUpdate::cast()
{
    return user ? std::vector<Person*>{&*user} : std::vector<Person*>{};
}

} // namespace
