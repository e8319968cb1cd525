// Messages between the participants, and the commands that reach the room through the chat.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/BoardProtocol.h"

#include <QDebug>
#include <QJsonDocument>

// Carries JSON messages between the participants in both directions and acts on room commands that
// arrive through the chat client. Incoming text runs from the two message slots into receiveText,
// which parses it and asks m_senderCheck whether this sender may send it, and then to
// slot_McuMsgArrived, which passes board messages on as a signal and switches on the type of the
// rest. Outgoing objects leave through slot_sendMcuMsg, which also carries the answer to a class
// state request. Chat commands take a path of their own, and two of them make the user leave
// through closeByService.
void ClassroomDialog::setUpMessages()
{
    connect(this, &Self::signal_p2p_msg, this, &Self::slot_p2p_msg);
    connect(this, &Self::signal_p2all_msg, this, &Self::slot_p2all_msg);
    connect(ChatClient::getInstance(), &ChatClient::signal_room_cmd_msg_received, this,
            &Self::slot_room_cmd_msg_received);
}

void ClassroomDialog::slot_sendMcuMsg(const QJsonObject& obj, const QString& RecvUId)
{
    qDebug().nospace() << "ClassroomDialog::slot_sendMcuMsg:obj=" << forLog(obj) << ",RecvUId=" << RecvUId;
    // Without a signalling client the message is dropped, not queued for later.
    if (!m_signalling) {
        qDebug() << "ClassroomDialog::slot_sendMcuMsg:no signalling client";
        return;
    }

    const QByteArray text = compactJson(obj);
    // The constant everybody selects the broadcast. Other values are read as a number, so "42"
    // reaches user 42 alone.
    if (RecvUId == everybody)
        m_signalling->p2all(text.constData(), text.size());
    else
        m_signalling->p2p(RecvUId.toUInt(), text.constData(), text.size());
}

void ClassroomDialog::slot_p2p_msg(int src, const QByteArray& text)
{
    receiveText("ClassroomDialog::slot_p2p_msg", src, text);
}

void ClassroomDialog::slot_p2all_msg(int src, const QByteArray& text)
{
    receiveText("ClassroomDialog::slot_p2all_msg", src, text);
}

// Both slots pass their own name as origin, so the log tells which way a rejected text came. The
// order of the tests matters: admit and slot_McuMsgArrived must only see text that parsed without
// error and holds a JSON object.
void ClassroomDialog::receiveText(const char* origin, int src, const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The roles are looked up when the message arrives, so a change of speaker counts from the
    // next message on.
    const SenderCheck::Sender sender{src, isTeacher(src), src == session().roomSpeakerId};

    if (error.error != QJsonParseError::NoError)
        qDebug().nospace() << origin << ":json解析出错";
    else if (!document.isObject())
        qDebug().nospace() << origin << ":非json格式";
    else if (!m_senderCheck.admit(document.object(), sender))
        qDebug().nospace() << origin << ":dropped a message that user " << src << " may not send";
    else
        slot_McuMsgArrived(src, document.object());
}

bool ClassroomDialog::isTeacher(int userId) const
{
    // If one of the teacher ids below were 0, a sender id of 0 would compare equal to it and pass
    // as the teacher.
    if (userId <= 0)
        return false;
    // The row may be missing. The two ids then decide alone, so a teacher is recognised before the
    // list has him.
    const WidgetUser* row = m_userList->FindWidgetUser(userId);
    return userId == session().roomTeacherId || userId == m_info.tiId || (row && row->IsCourseTeacher());
}

void ClassroomDialog::slot_McuMsgArrived(int src, const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_McuMsgArrived:obj=" << forLog(obj);
    const MessageType type = messageType(obj);
    // Board types are taken out ahead of the switch, which therefore has no cases for them.
    if (board::isBoardMessage(int(type))) {
        emit signal_McuGraffiti(obj);
        return;
    }

    WidgetUser* sender = m_userList->FindWidgetUser(src);
    switch (type) {
    case MessageType::HandUp:
        // A content of 1 raises the hand and any other number takes it down. A sender who has no
        // row is ignored.
        if (sender)
            showHand(src, messageNumber(obj, "content") == 1);
        break;
    case MessageType::SpeakingRightGranted:
        m_signalling->start_tag();
        break;
    case MessageType::Reward:
        // The message names the winner but its total is not read here: with m_AwardTotal at 4, a
        // count of 5 is shown. If the winner has no row, the trophy list stays as it is too.
        if (WidgetUser* winner = m_userList->FindWidgetUser(messageNumber(obj, "acceptUserId"))) {
            ListTrophyAdd(obj);
            showRewardCount(winner, winner->m_AwardTotal + 1);
        }
        break;
    case MessageType::ClassStateRequest:
        // Goes to the asker alone. The ClassState case below reads the same two fields, scene and
        // ClassStart, on the other side.
        slot_sendMcuMsg({{"typeId", QString::number(int(MessageType::ClassState))},
                         {"scene", QString::number(int(m_ClassType))},
                         {"ClassStart", m_clock.startText()}},
                        QString::number(src));
        break;
    case MessageType::ClassState:
        // A missing or null ClassStart leaves the clock's start as it is, while the scene is still
        // applied.
        if (obj.contains("ClassStart") && !obj["ClassStart"].isNull())
            m_clock.setStartText(obj["ClassStart"].toString());
        mcu_312_dispose(messageNumber(obj, "scene"));
        break;
    case MessageType::Entered:
        // Only a sender without a row is announced, so the message does not make a listed user
        // enter twice. The signal leads to slot_user_enter_room.
        if (!sender)
            emit signal_user_enter_room(src, messageNumber(obj, "mediaType"));
        break;
    case MessageType::DeviceTestStarted:
        if (sender)
            sender->SetMediaStates(DeviceState::Unusable);
        break;
    case MessageType::DeviceTestEnded:
        if (sender) {
            // Lifts the Unusable state set when the test began. That has to happen here, because
            // slot_close_media leaves devices marked Unusable alone.
            sender->SetMediaStates(DeviceState::Closed);
            sender->SetDevices(messageNumber(obj, "mediaType"));
        }
        break;
    }
}

void ClassroomDialog::slot_room_cmd_msg_received(uint roomId, uint sendUserId, ChatType msgType,
                                                 const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_room_cmd_msg_received:obj=" << forLog(obj);
    switch (msgType) {
    case ChatType::ChatBan:
        // The chat client also listens to the user's other courses.
        if (int(roomId) == m_info.ciId && isTeacher(int(sendUserId))) {
            m_userList->room_cmd_msg_received_61(obj);
            updateChatRights();
        }
        break;
    case ChatType::RoomFrozen:
        if (obj["roomId"].toInt() == m_info.ciId)
            closeByService(LeaveReason::RoomFrozen, "教室已被冻结！");
        break;
    case ChatType::RoomClosed:
        closeByService(LeaveReason::RoomClosed, obj["content"].toObject().value("msg").toString());
        break;
    default:
        break;
    }
}

void ClassroomDialog::closeByService(LeaveReason reason, const QString& notice)
{
    // The first reason for leaving stands: a second command neither replaces it nor shows another
    // notice.
    if (m_departure.isLeaving())
        return;
    leave(reason);
    showNotice(notice, 0);
}
