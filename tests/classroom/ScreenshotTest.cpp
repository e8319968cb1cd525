// Screenshots of a real screen, and where they go.
#include "ClassroomTest.h"

#include "chat/panel/CourseChatDialog.h"
#include "classroom/sharing/ClassOutScreenshot.h"
#include "support/VirtualScreen.h"
#include "whiteboard/board/BoardPictures.h"

#include <QDir>
#include <QSignalSpy>
#include <QWindow>

namespace {

const char* const registration = "fileResource.saveOrUpdate";

class ScreenshotTest : public ClassroomTest
{
protected:
    // The spies need a window to watch, and it exists only after giveClass(). That is why they are
    // optional and filled in here.
    void SetUp() override
    {
        giveClass();
        toBoard.emplace(window.get(), &ClassroomDialog::signal_Screenshot);
        toChat.emplace(window.get(), &ClassroomDialog::Signal_PicToChat);
    }

    /// Selects 200 by 100 pixels on the open overlay, confirms, and waits until the picture has been taken.
    static void confirmSelection(bool saveToCloud = false)
    {
        // Turns null when the overlay is deleted, which is what the wait at the end looks for.
        const QPointer<ClassOutScreenshot> overlay = shown<ClassOutScreenshot>();
        ASSERT_TRUE(overlay);
        // From 400 to 600 across and from 300 to 400 down gives the 200 by 100 pixels.
        drag(overlay, {400, 300}, {600, 400});
        if (saveToCloud)
            click(overlay, "CBoxSave");
        click(overlay, "PButtonOk");
        ASSERT_SOON(!overlay);
    }

    std::optional<QSignalSpy> toBoard;
    std::optional<QSignalSpy> toChat;
};

using ScreenshotOnScreen = ScreenshotTest;

} // namespace

TEST_F(ScreenshotOnScreen, HasThePixelsBehindTheClassroomAndReachesBoardAndCloudDisk)
{
    Peer& student = join(seed::student1);
    // Without a frame the coloured area fills exactly the rectangle that is selected below.
    QWidget behind(nullptr, Qt::FramelessWindowHint);
    behind.setStyleSheet("background: #12ab34;");
    behind.setGeometry(400, 300, 200, 100);
    behind.show();
    // Until the window is exposed, its colour may not be on the screen yet.
    ASSERT_SOON(behind.windowHandle()->isExposed());
    // The classroom now lies over the coloured window, so the picture can show the colour only if
    // the classroom has got out of the way.
    window->raise();

    ui().PButtonCutHide->click();
    auto* const overlay = shown<ClassOutScreenshot>();
    // Real mouse input goes to whatever is on the screen, so the overlay has to be in front first.
    ASSERT_SOON(overlay->isActiveWindow());
    dragOnScreen({400, 300}, {600, 400});
    ASSERT_SOON(child(overlay, "WidgetOperate")->isVisible());
    clickOnScreen(child(overlay, "CBoxSave"));
    clickOnScreen(child(overlay, "PButtonOk"));
    ASSERT_TRUE(waitForCalls(registration));

    ASSERT_EQ(toBoard->size(), 1);
    const QFileInfo file(toBoard->first().first().toString());
    // The comparison is exact in size and in every pixel, so an edge shifted by one pixel or a
    // trace of the overlay would fail it.
    QImage expected(200, 100, QImage::Format_RGB32);
    expected.fill(0xff12ab34);
    EXPECT_TRUE(QImage(file.filePath()) == expected);
    EXPECT_SOON(!student.messages(72).isEmpty());
    EXPECT_SOON(!window->isMinimized());

    const QJsonObject params = server.lastParams(registration);
    EXPECT_EQ(params["nfrName"], file.fileName());
    EXPECT_EQ(params["nfrType"], "5");
    EXPECT_TRUE(params["nfrTempPath"].toString().startsWith("/image/"));
    EXPECT_TRUE(toChat->isEmpty());
}

TEST_F(ScreenshotOnScreen, GoesToTheChatOnlyWhenTheChatAskedForIt)
{
    // The press on the bar returns only when the panel has closed, and the later steps run inside
    // that call. This flag tells them whether it is still open.
    bool chatRuns = false;
    Script()
        .then([&] {
            chatRuns = true;
            clickOnBar(ui().PButtonAnswer); // returns when the panel's modal run has ended
            chatRuns = false;
        })
        .UNTIL(chatRuns && shown<CourseChatDialog>())
        .then([&] {
            click(shown<CourseChatDialog>(), "PButtonCut");
            confirmSelection();
        })
        .UNTIL(!server.db().row("SELECT 1 FROM chat_records WHERE ccrContent LIKE '%.png%'").isEmpty())
        .then([&] { click(shown<CourseChatDialog>(), "pushButtonClose"); })
        .UNTIL(!chatRuns)
        .run();
    EXPECT_EQ(toBoard->size(), 0);

    // The chat asks again but the overlay is cancelled. That wish must not linger: the next
    // ordinary screenshot goes to the board, and the chat's count stays at 1.
    window->slot_ClassCutPic();
    shown<ClassOutScreenshot>()->reject();
    ui().PButtonCutNormal->click();
    confirmSelection();
    EXPECT_EQ(toChat->size(), 1);
    EXPECT_EQ(toBoard->size(), 1);

    // The teaching scene has no board.
    clickOnBar(ui().PButtonMode);
    ui().PButtonCutNormal->click();
    confirmSelection();
    EXPECT_EQ(toBoard->size(), 1);
    // Saving to the cloud was not ticked in any of these screenshots.
    EXPECT_EQ(server.count("upload"), 0);
}

TEST_F(ScreenshotOnScreen, TellsEachFailure)
{
    NoticeLog notices;
    const auto expectNotice = [&](const QString& text) {
        ui().PButtonCutNormal->click();
        confirmSelection(true);
        ASSERT_SOON(!notices.texts.isEmpty());
        // Empties the list for the next case, while the comparison also proves that exactly one
        // notice came.
        EXPECT_EQ(std::exchange(notices.texts, {}), QStringList{text});
    };

    // The upload itself still works here, so the failure lies in registering the picture.
    server.fail(registration);
    expectNotice("网络异常，传递截图信息失败！");
    // From here on the upload goes wrong first, so registration is not tried again and its count
    // stays at 1.
    server.refuse("upload", "空间不足");
    expectNotice("空间不足");
    server.fail("upload");
    expectNotice("网络异常，上传截图失败！");
    EXPECT_EQ(server.count(registration), 1);
}

TEST_F(ScreenshotTest, PictureThatCannotBeSavedGoesNoFurtherAndTheClassroomComesBack)
{
    // A file stands where the folder should be.
    const QString folder = QDir::cleanPath(board::workFolder());
    // Opening a file for writing creates it, and it stays after the temporary object closes it.
    // With the folder's name taken, the picture has nowhere to go.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));

    const NoticeLog notices;
    ui().PButtonCutHide->click();
    // The classroom hides before the picture is taken, so a failure must bring it back too.
    EXPECT_TRUE(window->isMinimized());
    confirmSelection(true);
    EXPECT_SOON(notices.texts == QStringList{"截图失败！"});
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(toBoard->isEmpty());
    EXPECT_EQ(server.count("upload"), 0);
}

TEST_F(ScreenshotTest, LoginElsewhereTakesTheOverlayAlong)
{
    ui().PButtonCutHide->click();
    // Watches for deletion, as an overlay that was merely hidden would not be enough.
    const QPointer<QWidget> overlay = shown<ClassOutScreenshot>();
    ASSERT_TRUE(overlay);
    window->slot_SelfLogin();
    EXPECT_SOON(!overlay && !window->isVisible());
}
