#include "foundation/session/Startup.h"
#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "platform/SingleInstance.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"
#include "support/Wait.h"

#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

TEST(Startup, WritesItsDefaultsIntoAPrivateDataDirectory)
{
    startMessageLog();
    qWarning("not logged");
    session().settings->sync();

    const QSettings file(homePath("AppData/Local/TovaPcClient/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value("set/ServerIp").toString(), build::serviceHost);
    EXPECT_EQ(file.value("set/udsServerIp").toString(), build::serviceHost);
    EXPECT_EQ(file.value("set/MsgOutput").toString(), "0");
    EXPECT_FALSE(QFile::exists(dataDirectory() + "MsgOutput.txt"));
    EXPECT_FALSE(QImage(dataDirectory() + "images/image/default.png").isNull());
    EXPECT_FALSE(QFile::permissions(dataDirectory()) & (QFile::ExeGroup | QFile::ExeOther));
}

TEST(Startup, LogsOneLineAMessageWhenAskedTo)
{
    session().settings->setValue("set/MsgOutput", "1");
    startMessageLog();
    QMessageLogger("a.cpp", 7, "f()").warning("%s", "消息 %2");
    qInstallMessageHandler(nullptr);

    const QString log = readFile(dataDirectory() + "MsgOutput.txt");
    const QRegularExpression line(
        R"(\AMessage:消息 %2  File:a.cpp  Line:7  Function:f\(\)  DateTime:\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \S+\r\n\z)");
    EXPECT_TRUE(log.contains(line)) << log;
}

TEST(Startup, AnUpdateMarkerEmptiesTheDataDirectoryAndNothingElse)
{
    saveFile(homePath("documents/keep.txt"), "keep");
    saveFile(dataDirectory() + "chats/1/.hidden", "old");
    ASSERT_TRUE(QFile::link(homePath("documents"), dataDirectory() + "images/link"));
    EXPECT_FALSE(consumeUpdateMarker(homePath("program")));

    saveFile(homePath("program/NewUpdate.exe"), "");
    EXPECT_TRUE(consumeUpdateMarker(homePath("program")));
    EXPECT_TRUE(QDir(dataDirectory()).isEmpty());
    EXPECT_EQ(readFile(homePath("documents/keep.txt")), "keep");
    EXPECT_FALSE(consumeUpdateMarker(homePath("program")));
}

// Where the user may not change the program's folder, the marker stays. A folder of that name cannot be
// removed as a file, whoever runs the test.
TEST(Startup, AnUpdateMarkerThatCannotBeRemovedEmptiesTheDataDirectoryOnlyOnce)
{
    ASSERT_TRUE(saveFile(homePath("program/NewUpdate.exe/stuck"), ""));
    saveFile(dataDirectory() + "chats/1/old", "old");
    EXPECT_TRUE(consumeUpdateMarker(homePath("program")));
    EXPECT_FALSE(QFile::exists(dataDirectory() + "chats/1/old"));
    ASSERT_TRUE(QFile::exists(homePath("program/NewUpdate.exe")));

    saveFile(dataDirectory() + "config.ini", "[set]\nMsgOutput=1\n");
    EXPECT_FALSE(consumeUpdateMarker(homePath("program")));
    EXPECT_FALSE(consumeUpdateMarker(homePath("program")));
    EXPECT_EQ(readFile(dataDirectory() + "config.ini"), "[set]\nMsgOutput=1\n");
}

TEST(Files, RemovingAFolderLeavesItsEmptyParent)
{
    saveFile(homePath("outer/inner/file"), "");
    removeDirRecursively(homePath("outer/inner/"));
    EXPECT_EQ(QDir(homePath("outer")).entryList(), QStringList({".", ".."}));
}

TEST(StartupOnScreen, ASecondCopySaysSoAndEndsWithZero)
{
    ASSERT_TRUE(platform::isFirstInstance());
    QProcess second;
    second.start(programPath("tovaPcClient"), QStringList());

    QString box;
    ASSERT_SOON(!(box = xdotool({"search", "--onlyvisible", "--name", "^Dialog$"})).isEmpty());
    xdotool({"mousemove", "--sync", "--window", box, "280", "30", "click", "1"});
    ASSERT_SOON(second.state() == QProcess::NotRunning);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

TEST(Artwork, EveryPictureThatTheSourceNamesLoads)
{
    const QRegularExpression picturePath(R"(:/?res/[^"\\)%\s]+\.(png|jpg|gif|ico))");
    int named = 0;
    for (QDirIterator files(sourcePath("client"), {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = readFile(files.next());
        for (auto matches = picturePath.globalMatch(source); matches.hasNext(); ++named) {
            const QString path = matches.next().captured();
            EXPECT_FALSE(QImageReader(path).read().isNull()) << path << " in " << files.fileName();
        }
    }
    EXPECT_GT(named, 0);
}

TEST(Artwork, EveryPictureOfTheTreeIsDrawnAndNoFlatSquare)
{
    int pictures = 0;
    for (QDirIterator files(":/res", {"*.png", "*.jpg", "*.gif", "*.ico"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext(); ++pictures) {
        const QString path = files.next();
        const QImage picture = QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height() && colours.size() <= 4; ++y) {
            for (int x = 0; x < picture.width() && colours.size() <= 4; ++x)
                colours.insert(picture.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 4) << path << " is empty, or a square of one colour";
    }
    EXPECT_GT(pictures, 190);
}
