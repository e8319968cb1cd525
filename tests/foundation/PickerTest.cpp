#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/FilePicker.h"
#include "support/FakePicker.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"
#include "support/Wait.h"

#include <QCoreApplication>

TEST(Picker, PassesEveryArgumentAndRemembersTheFolder)
{
    FakePicker picker;
    picker.chooses("/图片 库/a b.png");
    session().lastPickDir = "";
    EXPECT_EQ(pickFileToOpen(qApp, "打开 文件", "*.png"), "/图片 库/a b.png");
    EXPECT_EQ(picker.arguments(), QStringList({"getOpenFileName", "打开 文件", "", "*.png"}));
    EXPECT_EQ(session().lastPickDir, "/图片 库");

    picker.cancels();
    EXPECT_EQ(pickPictureToOpen(qApp), "");
    EXPECT_EQ(session().lastPickDir, "/图片 库");
}

TEST(Picker, JoinsAnAnswerThatArrivesInPieces)
{
    FakePicker picker;
    const QByteArray answer = QByteArray("/a/long/path.png").toBase64();
    picker.runs("printf %s " + answer.left(5) + "; sleep 0.2; printf %s " + answer.mid(5));
    EXPECT_EQ(pickFileToSave(qApp, "另存为", "./a", "*.png"), "/a/long/path.png");
}

TEST(Picker, ReadsTheAnswerFileButNeverAnEarlierRunsAnswer)
{
    FakePicker picker;
    picker.runs(R"(printf '[set]\npickhost=/a/\\x56fe.png\n' > "$HOME/AppData/Local/pickhost.ini")");
    EXPECT_EQ(pickPictureToOpen(qApp), "/a/图.png");
    EXPECT_EQ(pickPictureToOpen(qApp), "/a/图.png") << "the same file may be chosen twice";
    picker.cancels();
    EXPECT_EQ(pickPictureToOpen(qApp), "");
}

TEST(Picker, StartsNoProgramButTheOneBesideTheClient)
{
    // There is none beside the tests.
    saveFile(homePath("bin/pickhost"), "#!/bin/sh\nprintf %s L2E=\n");
    QFile::setPermissions(homePath("bin/pickhost"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", homePath("bin:").toUtf8() + path);
    EXPECT_EQ(pickPictureToOpen(qApp), "");
    qputenv("PATH", path);
}

TEST(Picker, EndsEmptyWhenItsOwnerGoes)
{
    FakePicker picker;
    picker.staysOpen();
    auto* owner = new QObject;
    QString result = "unset";
    Script()
        .then([&] { result = pickPictureToOpen(owner); })
        .UNTIL(!picker.arguments().isEmpty())
        .then([&] { delete owner; })
        .UNTIL(result.isEmpty())
        .run();
}

TEST(PickerOnScreen, TheRealProgramHandsBackTheConfirmedName)
{
    saveFile(homePath("课件/封面.png"), "");
    PickhostDialog::setProgram(programPath("pickhost"));
    QString result;
    Script()
        .then([&] { result = pickFileToSave(qApp, "图片另存为", homePath("课件/副本 1.png"), "*.png"); })
        .UNTIL(xdotool({"getactivewindow", "getwindowname"}).trimmed() == "图片另存为")
        .then([] {
            xdotool({"key", "Return"});
        })
        .UNTIL(!result.isEmpty())
        .run();
    EXPECT_EQ(result, homePath("课件/副本 1.png"));
}
