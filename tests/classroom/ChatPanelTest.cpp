// The chat panel as a part of the classroom.
#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "chat/ChatSession.h"
#include "chat/panel/CourseChatDialog.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "support/Paths.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

class ClassroomChat : public ClassroomTest
{
protected:
    void openChat()
    {
        clickOnBar(ui().PButtonAnswer);
        ASSERT_SOON(panel() && (list()->count() > 0 || child(panel(), "pageLogo")->isVisible()));
    }

    void say(const QString& text)
    {
        child<QTextEdit>(panel(), "textEdit")->setPlainText(text);
        click(panel(), "pushButtonSend");
    }

    /// The entry "共享" of the first row's menu, or null.
    QAction* shareEntry() const
    {
        list()->setCurrentRow(0);
        emit list()->customContextMenuRequested({});
        auto* menu = child<QMenu>(panel(), "messageMenu");
        menu->hide();
        QAction* last = menu->actions().last();
        return last->text() == "共享" && last->isVisible() ? last : nullptr;
    }

    static CourseChatDialog* panel() { return shown<CourseChatDialog>(); }
    static QListWidget* list() { return child<QListWidget>(panel(), "listWidgetMsgDisplay"); }
};

} // namespace

TEST_F(ClassroomChat, ClosingReloadsTheHistoryForTheNextOpening)
{
    giveClass();
    openChat();
    EXPECT_FALSE(ui().PButtonAnswer->isEnabled());
    say("同学们好");
    ASSERT_SOON(list()->count() == 1);

    click(panel(), "pushButtonClose");
    EXPECT_TRUE(ChatClient::getInstance()->getChatMsgRecord(roomId).isEmpty());
    EXPECT_FALSE(ui().PButtonAnswer->isChecked());
    ASSERT_SOON(ChatClient::getInstance()->getChatMsgRecord(roomId).size() == 1);
    openChat();
    EXPECT_EQ(textOf(list(), "labelText_2"), "同学们好");
}

TEST_F(ClassroomChat, ABanAndItsReleaseReachAnOpenPanel)
{
    attendClass();
    openChat();
    say("first");
    ASSERT_SOON(list()->count() == 1);

    ChatSession teacher(seed::teacher.uiId, roomId, session().chatHost.toLatin1(), session().chatPort);
    const auto ban = [&](bool banned) {
        const QJsonObject command = ChatClient::genCommonChatMsg(
            roomId, session().uiId, ChatType::ChatBan, banned ? "Y" : "N", seed::teacher.uiId, "", "");
        teacher.sendChatMsg(compactJson(command), ChatClient::Everybody);
        ASSERT_SOON(row(seed::student1)->IsForbidChecked() == banned);
        settle();
    };
    NoticeLog notices;
    ban(true);
    say("refused");
    EXPECT_EQ(notices.texts, QStringList("你已被禁言！"));
    ban(false);
    say("second");
    EXPECT_SOON(list()->count() == 2);
}

TEST_F(ClassroomChat, APictureCanBeSharedOnceTheClassRuns)
{
    enter(seed::teacher);
    Peer& student = join(seed::student1);
    openChat();
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    savePicture(picture, homePath("shot.png"));
    emit window->Signal_PicToChat(homePath("shot.png"), roomId);
    ASSERT_SOON(list()->count() == 1);
    EXPECT_FALSE(shareEntry());

    giveClass();
    ASSERT_TRUE(shareEntry());
    shareEntry()->trigger();
    ASSERT_SOON(!student.messages(72).isEmpty());
    EXPECT_EQ(student.messages(72).last(), QJsonObject({{"typeId", "72"},
                                                        {"fileType", "2"},
                                                        {"fileName", "shot.png"},
                                                        {"fileUploaderUserId", "101"},
                                                        {"picDispMode", "0"},
                                                        {"sendUserId", "101"}}));
    EXPECT_FALSE(panel());
    EXPECT_SOON(ui().SWPageBlackboard->GetCurrentFileName() == "shot.png");
}

TEST_F(ClassroomChat, ThePanelMakesWayForTheTeachingSceneAndClosesWithTheRoom)
{
    enter(seed::teacher);
    openChat();
    const QPointer<CourseChatDialog> opened = panel();
    giveClass(Scene::Teaching);
    EXPECT_SOON(opened->isHidden());

    sendAsService({{"typeId", "401"}, {"roomId", roomId}});
    NoticeLog notices;
    EXPECT_SOON(!opened);
}
