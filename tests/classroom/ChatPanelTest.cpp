// The chat panel as a part of the classroom. The panel runs modally, so each test drives it from a Script.
#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "chat/ChatSession.h"
#include "chat/panel/CourseChatDialog.h"
#include "chat/viewer/ShowRawImageDialog.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "support/Paths.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

// The click on the chat button does not return while the panel is open, so the steps of a Script
// run inside the panel's own event loop. `chatRuns` tells from outside whether that click is still
// pending, which makes `!chatRuns` the sign that the modal run has really ended and not merely
// that the panel is hidden.
class ClassroomChat : public ClassroomTest
{
protected:
    /// Opens the panel, which blocks in its modal run, and waits until it shows what the room holds.
    Script openChat()
    {
        // The script is moved out of the temporary so that the caller can add its own steps.
        // Waiting for a row or for the empty panel's logo keeps those steps from acting before the
        // history has been loaded.
        return std::move(Script()
                             .then([this] { runChat(); })
                             .UNTIL(panel() && chatRuns &&
                                    (list()->count() > 0 || child(panel(), "pageLogo")->isVisible())));
    }

    /// Clicks the chat button, and returns when the classroom has ended the panel's modal run.
    void runChat()
    {
        // Set before the click and cleared after it, since the click itself blocks. Steps that run
        // in between see true.
        chatRuns = true;
        clickOnBar(ui().PButtonAnswer);
        chatRuns = false;
    }

    /// Bans the student from the chat, or releases him, from the teacher's own chat connection.
    void banInChat(bool banned)
    {
        // The connection is made on first use and then kept, so that a ban and its release go out
        // over the same one, in that order.
        if (!teachersChat)
            teachersChat = std::make_unique<ChatSession>(seed::teacher.uiId, roomId,
                                                         session().chatHost.toLatin1(), session().chatPort);
        // The command names the banned user as its receiver but is sent to everybody. "Y" bans and
        // "N" releases.
        const QJsonObject command = ChatClient::genCommonChatMsg(
            roomId, session().uiId, ChatType::ChatBan, banned ? "Y" : "N", seed::teacher.uiId, "", "");
        teachersChat->sendChatMsg(compactJson(command), ChatClient::Everybody);
    }

    void say(const QString& text)
    {
        child<QTextEdit>(panel(), "textEdit")->setPlainText(text);
        click(panel(), "pushButtonSend");
    }

    /// The visible entry of the first row's menu with that text, or null.
    QAction* menuEntry(const QString& text) const
    {
        list()->setCurrentRow(0);
        // Each call asks for the menu again, so a condition that is checked repeatedly sees the
        // current entries and not those of the first look. The menu is hidden at once, but its
        // actions can still be triggered. The list must have a first row.
        emit list()->customContextMenuRequested({});
        auto* menu = child<QMenu>(panel(), "messageMenu");
        menu->hide();
        for (QAction* action : menu->actions()) {
            if (action->text() == text && action->isVisible())
                return action;
        }
        return nullptr;
    }

    void sendPicture(const QString& name)
    {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The file has to exist before the signal names it. The signal stands in for the
        // classroom's screenshot, so no screen has to be captured.
        savePicture(picture, homePath(name));
        emit window->Signal_PicToChat(homePath(name), roomId);
    }

    // Builds three runs inside one another, the classroom's, the panel's and the viewer's, and
    // then calls `leave` in the innermost. The outer ones cannot return before the inner ones have
    // ended, so `returned` becomes true only if all three end.
    void leaveWhileTheViewerRuns(const std::function<void()>& leave)
    {
        attendClass();
        waitForChat();
        NoticeLog notices;
        bool returned = false;
        // These pointers become null when their objects are deleted, so the checks at the end tell
        // deletion from mere hiding.
        QPointer<CourseChatDialog> opened;
        QPointer<ShowRawImageDialog> viewer;
        Script()
            .then([&] {
                // Blocks until the classroom is left. The steps after it run from this call's
                // event loop.
                window->exec();
                returned = true;
            })
            .then([&] { runChat(); })
            .UNTIL((opened = panel()) && chatRuns)
            .then([&] { sendPicture("seen.png"); })
            .UNTIL(list()->count() == 1)
            .then([&] { menuEntry("查看原图")->trigger(); })
            .UNTIL((viewer = shown<ShowRawImageDialog>()) && QApplication::activeModalWidget() == viewer)
            .then(leave)
            .UNTIL(returned)
            .run();
        EXPECT_FALSE(opened);
        EXPECT_FALSE(viewer);
        EXPECT_FALSE(window->isVisible());
    }

    /// While the chat button's click has not returned.
    bool chatRuns = false;
    std::unique_ptr<ChatSession> teachersChat;

    static CourseChatDialog* panel() { return shown<CourseChatDialog>(); }
    static QListWidget* list() { return child<QListWidget>(panel(), "listWidgetMsgDisplay"); }
};

} // namespace

TEST_F(ClassroomChat, EachOpeningRunsAFreshPanelAndDeletesItWhenItIsClosed)
{
    giveClass();
    const char* const firstPage = "courseChat.queryChatRecordByTime";
    int pagesAsked = 0;
    QPointer<CourseChatDialog> first;
    openChat()
        .then([&] {
            first = panel();
            // While the panel is open, the button is disabled against a second opening but stays
            // checked to show that the chat is on.
            EXPECT_FALSE(ui().PButtonAnswer->isEnabled());
            EXPECT_TRUE(ui().PButtonAnswer->isChecked());
            say("同学们好");
        })
        .UNTIL(list()->count() == 1)
        .then([&] {
            // Counted just before closing, so that the one further request expected below is the
            // one that the closing causes.
            pagesAsked = server.count(firstPage);
            click(panel(), "pushButtonClose");
        })
        .UNTIL(!chatRuns)
        .run();

    EXPECT_FALSE(first);
    EXPECT_TRUE(ui().PButtonAnswer->isEnabled());
    EXPECT_FALSE(ui().PButtonAnswer->isChecked());
    ASSERT_SOON(server.count(firstPage) == pagesAsked + 1);
    // The client's record has to be filled again before the next opening, which must show the
    // stored message in a new panel.
    ASSERT_SOON(ChatClient::getInstance()->getChatMsgRecord(roomId).size() == 1);

    openChat()
        .then([&] { EXPECT_EQ(textOf(list(), "labelText_2"), "同学们好"); })
        .then([&] { click(panel(), "pushButtonClose"); })
        .UNTIL(!chatRuns)
        .run();
}

// The mark in the classroom's row for the student tells when a ban or release has arrived, and the
// script waits for it before it writes the next message. "second" must be the second row, which
// shows that "refused" has left none.
TEST_F(ClassroomChat, ABanAndItsReleaseReachAnOpenPanel)
{
    attendClass();
    NoticeLog notices;
    openChat()
        .then([&] { say("first"); })
        .UNTIL(list()->count() == 1)
        .then([&] { banInChat(true); })
        .UNTIL(row(seed::student1)->IsForbidChecked())
        .then([&] { say("refused"); })
        .UNTIL(notices.texts == QStringList("你已被禁言！"))
        .then([&] { banInChat(false); })
        .UNTIL(!row(seed::student1)->IsForbidChecked())
        .then([&] { say("second"); })
        .UNTIL(list()->count() == 2)
        .then([&] { EXPECT_EQ(textOf(list()->itemWidget(list()->item(1)), "labelText_2"), "second"); })
        .then([&] { click(panel(), "pushButtonClose"); })
        .UNTIL(!chatRuns)
        .run();
}

TEST_F(ClassroomChat, ABannedStudentsPanelOpensMuted)
{
    attendClass();
    banInChat(true);
    // The ban has to be in force before the panel exists. Otherwise this would test a ban that
    // reaches an open panel.
    ASSERT_SOON(row(seed::student1)->IsForbidChecked());

    NoticeLog notices;
    openChat()
        .then([&] { say("refused"); })
        .UNTIL(notices.texts == QStringList("你已被禁言！"))
        .then([&] { click(panel(), "pushButtonClose"); })
        .UNTIL(!chatRuns)
        .run();
    // The notice alone does not show that the message was held back, so the server's table is
    // checked too.
    EXPECT_TRUE(server.db().row("SELECT 1 FROM chat_records WHERE ccrContent = 'refused'").isEmpty());
}

// The screenshot reaches the open panel, and "共享" follows the speaking right while the panel runs.
TEST_F(ClassroomChat, APictureIsSharedFromTheOpenPanelOnlyWithTheRight)
{
    Peer& teacher = attendClass();
    // Used twice, because the right is taken back in between by start_tag. The entry has to come,
    // go and come again in one and the same panel.
    const auto grant = [&] {
        teacher->stop_tag(teacher.id);
        teacher.send(107);
    };
    QPointer<CourseChatDialog> opened;
    openChat()
        .then([&] {
            opened = panel();
            sendPicture("shot.png");
        })
        .UNTIL(list()->count() == 1)
        .then([&] { EXPECT_FALSE(menuEntry("共享")); })
        .then(grant)
        .UNTIL(holdsSpeakingRight() && menuEntry("共享"))
        .then([&] { teacher->start_tag(); })
        .UNTIL(!holdsSpeakingRight() && !menuEntry("共享"))
        .then(grant)
        .UNTIL(holdsSpeakingRight() && menuEntry("共享"))
        .then([&] { menuEntry("共享")->trigger(); })
        .UNTIL(!chatRuns)
        .run();
    // Nothing clicked the close button: choosing the entry ended the run and deleted the panel.
    EXPECT_FALSE(opened);

    ASSERT_SOON(!teacher.messages(72).isEmpty());
    const QString student = QString::number(seed::student1.uiId);
    // A single picture carries no page numbers. The uploader and the sender are both the student,
    // as he both sent the picture and shares it.
    EXPECT_EQ(teacher.messages(72).last(), QJsonObject({{"typeId", "72"},
                                                        {"fileType", "2"},
                                                        {"fileName", "shot.png"},
                                                        {"fileUploaderUserId", student},
                                                        {"picDispMode", "0"},
                                                        {"sendUserId", student}}));
    EXPECT_SOON(ui().SWPageBlackboard->GetCurrentFileName() == "shot.png");
}

TEST_F(ClassroomChat, ClosingWithoutSharingPutsNothingOnTheBoard)
{
    Peer& student = join(seed::student1);
    giveClass();
    // The teacher giving the class has the entry without being granted anything. The script waits
    // until it is offered, so that closing is a real choice against sharing.
    openChat()
        .then([&] { sendPicture("kept.png"); })
        .UNTIL(list()->count() == 1 && menuEntry("共享"))
        .then([&] { click(panel(), "pushButtonClose"); })
        .UNTIL(!chatRuns)
        .run();
    // Catching up first gives a wrongly sent message the time to arrive. An empty list would
    // otherwise prove little.
    catchUp(student);
    EXPECT_TRUE(student.messages(72).isEmpty());
    EXPECT_NE(ui().SWPageBlackboard->GetCurrentFileName(), "kept.png");
}

TEST_F(ClassroomChat, TheTeachingSceneEndsThePanelAndTheBoardBringsTheButtonBack)
{
    Peer& teacher = attendClass();
    QPointer<CourseChatDialog> opened;
    openChat()
        .then([&] {
            opened = panel();
            // Nothing else ends the panel here. The button was disabled when it opened and has to
            // be enabled again although it is now hidden, or it would come back unusable.
            teacher->set_scene(int(Scene::Teaching));
        })
        .UNTIL(!chatRuns)
        .run();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(ui().PButtonAnswer->isHidden());
    EXPECT_TRUE(ui().PButtonAnswer->isEnabled());

    // The button returns unchecked, and the panel that was ended does not open again by itself.
    teacher->set_scene(int(Scene::Tutoring));
    ASSERT_SOON(!ui().PButtonAnswer->isHidden());
    EXPECT_FALSE(ui().PButtonAnswer->isChecked());
    EXPECT_FALSE(panel());
}

// Leaving ends the panel, and the picture viewer that it runs, so that the classroom's own run ends too.
TEST_F(ClassroomChat, ALoginElsewhereEndsThePanelWhatItRunsAndTheClassroomsRun)
{
    // The slot is called directly in place of a real second login, while the viewer is the active
    // modal window.
    leaveWhileTheViewerRuns([this] { window->slot_SelfLogin(); });
}

TEST_F(ClassroomChat, AClosedRoomEndsThePanelWhatItRunsAndTheClassroomsRun)
{
    // Here the end comes as a message from the service, so it also has to be received and handled
    // while the nested runs are active.
    leaveWhileTheViewerRuns([this] { sendAsService({{"typeId", "401"}, {"roomId", roomId}}); });
}
