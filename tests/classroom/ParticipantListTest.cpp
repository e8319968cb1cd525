// Who is listed, in which order, and with which controls.

#include "ClassroomTest.h"

#include "foundation/net/PictureLoader.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

constexpr char query[] = "courseJoinUser.queryUserListByCiId";

class ParticipantList : public ClassroomTest
{
protected:
    DialogUserList& list() const { return window->userList(); }

    /// The user ids as the layout shows them.
    QList<int> order() const
    {
        QList<int> ids;
        const QLayout* layout = child(&list(), "SAWContentsUser")->layout();
        for (int i = 0; i < layout->count(); ++i)
            ids << static_cast<WidgetUser*>(layout->itemAt(i)->widget())->m_UserId;
        return ids;
    }

    static QStringList shownButtons(const WidgetUser* row)
    {
        QStringList names;
        for (const QPushButton* button : row->findChildren<QPushButton*>()) {
            if (!button->isHidden())
                names << button->objectName().remove("PButton");
        }
        return names;
    }
};

TEST_F(ParticipantList, RowsComeFromTheMembershipRecordsAndGoWithTheirUsers)
{
    server.db().run("UPDATE users SET nickName = '<b>%2</b>' WHERE uiId = 103");
    server.db().run("UPDATE members SET awardTotal = 1000, isShutup = 1 WHERE uiId = 103");
    enter(seed::student1);
    Peer& other = join(seed::student2);
    join(seed::teacher);

    EXPECT_EQ(order(), QList<int>({101, 102, 103}));
    EXPECT_EQ(list().GetTeacherUserId(), 101);
    EXPECT_EQ(textOf(&list(), "LabelOnlineCount"), "在线人数 3");
    const WidgetUser* second = row(seed::student2);
    EXPECT_EQ(textOf(second, "LabelName"), "<b>%2</b>(103)");
    EXPECT_EQ(child<QLabel>(second, "LabelName")->textFormat(), Qt::PlainText);
    EXPECT_EQ(textOf(second, "LabelRewardCount"), "x999+");
    EXPECT_TRUE(second->IsForbidChecked());
    EXPECT_FALSE(child(second, "PButtonCamera")->isEnabled()) << "the peer has no camera";
    EXPECT_SOON(QFileInfo::exists(PictureLoader::cacheFile(seed::student2.headimg)));

    catchUp(other);
    other.send(408, {{"mediaType", "11"}});
    catchUp(other);
    EXPECT_EQ(server.count(query), 3) << "one query a person";

    other->logout();
    ASSERT_SOON(!row(seed::student2));
    EXPECT_EQ(order(), QList<int>({101, 102}));
    EXPECT_EQ(child(&list(), "SAWContentsUser")->height(), 120);

    emit window->signal_user_leave_room(seed::student1.uiId);
    EXPECT_TRUE(row(seed::student1)) << "the own row stays";
}

TEST_F(ParticipantList, AHeadPictureThatFailedIsAskedForAgain)
{
    server.fail("download");
    enter(seed::teacher);
    const auto* head = child<QLabel>(row(seed::teacher), "LabelHead");
    ASSERT_SOON(server.count("download") == 1 && !head->pixmap(Qt::ReturnByValue).isNull());

    server.restore("download");
    ASSERT_SOON((row(seed::teacher)->LoadHead(seed::teacher.headimg), server.count("download") > 1));
}

TEST_F(ParticipantList, SomeoneWhomTheServiceDoesNotKnowIsRemoved)
{
    enter(seed::teacher);
    server.stall(query);
    peers.emplace_back(info.mcuPort, seed::otherTeacher.uiId, roomId);
    ASSERT_SOON(row(seed::otherTeacher));
    server.release(query);
    EXPECT_SOON(!row(seed::otherTeacher));
}

TEST_F(ParticipantList, AFailedOwnQueryIsExplainedAndNoRoomIsJoined)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { server.fail(query); }, "网络异常，获取自身信息失败"},
        {[&] { server.refuse(query, "维护中"); }, "维护中"},
        {[&] {
             server.answerBody(query, QJsonObject{{"rows", QJsonArray()}});
         },
         "未能找到自身信息"},
        {[&] {
             server.answerBody(query, QJsonObject{{"rows", QJsonArray{QJsonObject{{"uiId", 7}}}}});
         },
         "查到的自身信息不符"},
    };
    for (const auto& [spoil, reason] : cases) {
        spoil();
        NoticeLog notices;
        open(seed::student1);
        ASSERT_SOON(!notices.texts.isEmpty());
        EXPECT_EQ(notices.texts, QStringList{reason + "，可退出教室，重新尝试！"});
        EXPECT_TRUE(list().rows().isEmpty());
        window.reset();
    }
}

TEST_F(ParticipantList, RaisedHandsMoveUpAndAreCounted)
{
    giveClass();
    Peer& first = join(seed::student1);
    join(seed::student2);
    Peer& last = join(seed::student3);

    last.send(30, {{"content", "1"}});
    ASSERT_SOON(row(seed::student3)->IsHandUpChecked());
    EXPECT_EQ(order(), QList<int>({101, 104, 102, 103}));
    first.send(30, {{"content", "1"}});
    ASSERT_SOON(ui().LabelHandupCount->text() == "2");
    EXPECT_EQ(textOf(&list(), "LabelHandupCount"), "申请发言(2)");

    last.send(30, {{"content", "2"}});
    ASSERT_SOON(ui().LabelHandupCount->text() == "1");
    EXPECT_EQ(order(), QList<int>({101, 102, 104, 103}));
    first->logout();
    EXPECT_SOON(ui().LabelHandupCount->text() == "0");

    for (int userId = 1; userId <= 100; ++userId) {
        list().user_enter_room(userId, 0);
        list().FindWidgetUser(userId)->SetHandUpChecked(true);
    }
    list().slot_HandChange();
    EXPECT_EQ(ui().LabelHandupCount->text(), "99+");
    // Their membership queries are still on their way; what is left of them at the end would leak.
    EXPECT_TRUE(waitForAnswers());
}

TEST_F(ParticipantList, TheControlsFollowTheClassAndItsScene)
{
    enter(seed::teacher);
    join(seed::student1);
    EXPECT_EQ(list().size(), QSize(270, 390));
    EXPECT_EQ(shownButtons(row(seed::student1)).join(' '), "");

    giveClass();
    join(seed::student2);
    EXPECT_EQ(list().size(), QSize(820, 430));
    EXPECT_EQ(shownButtons(row(seed::teacher)).join(' '), "Authorize Camera Microphone");
    for (const seed::User& student : {seed::student1, seed::student2})
        EXPECT_EQ(shownButtons(row(student)).join(' '), "Authorize Camera Microphone Reward HandUp Forbid");

    clickOnBar(ui().PButtonMode);
    EXPECT_SOON(shownButtons(row(seed::student1)).join(' ') == "Camera Microphone Reward HandUp Forbid");
}

TEST_F(ParticipantList, ADeviceTestMarksTheDevicesUntilItsResultComes)
{
    plugInCameras(1);
    enter(seed::teacher);
    Peer& student = join(seed::student1);
    const WidgetUser* tested = row(seed::student1);

    student.send(1201);
    ASSERT_SOON(tested->m_CameraState == DeviceState::Unusable);
    student.send(1202, {{"mediaType", "2"}});
    ASSERT_SOON(tested->m_MicrophoneState == DeviceState::Closed);
    EXPECT_EQ(tested->m_CameraState, DeviceState::Unusable);
    student.send(1202, {{"mediaType", "8"}});
    ASSERT_SOON(tested->m_CameraState == DeviceState::Closed);
    EXPECT_TRUE(tested->m_HasCamera2 && !tested->m_HasCamera1);
    EXPECT_EQ(tested->m_MicrophoneState, DeviceState::Unusable);
}

} // namespace
