// Trophies and chat bans. Both are stored in the participant's membership record first, and told to the
// room when the service has confirmed them.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/DialogTrophy.h"

#include <QDebug>

namespace {

// Turns a click on a trophy or a ban into a change of one membership field, and lets the reply
// handlers, not the clicks, change what the room sees. A trophy reply sets the count on row and
// tiles, messages the room and hands the same message to ListTrophyAdd. That method plays one
// winner at a time and queues the rest in m_waitingWinners; each rejection of the trophy dialog
// plays the next. A ban reply ends in a chat command instead.
QJsonObject membershipChange(const WidgetUser& row, const QString& key, int value)
{
    return {{"cjuId", row.m_cjuId}, {"flag", "2"}, {key, value}};
}

} // namespace

void ClassroomDialog::setUpRewards()
{
    m_trophy = new DialogTrophy(this);
    // This signal moves the queue on. Without it the names in m_waitingWinners would not follow
    // when one trophy ends.
    connect(m_trophy, &QDialog::rejected, this, &Self::slot_DialogTrophy_rejected);
}

void ClassroomDialog::slot_PButtonMTSTrophy_clicked(int UserId)
{
    qDebug() << "ClassroomDialog::slot_PButtonMTSTrophy_clicked:UserId=" << UserId;
    // A tile passes just an id, so the row is looked up here; from there on both ways of giving a
    // trophy are the same.
    if (WidgetUser* row = m_userList->FindWidgetUser(UserId))
        slot_wu_Reward(row);
    else
        qDebug() << "ClassroomDialog::slot_PButtonMTSTrophy_clicked:用户不存在";
}

void ClassroomDialog::slot_wu_Reward(WidgetUser* wu)
{
    qDebug().nospace() << "ClassroomDialog::slot_wu_Reward:wu->m_cjuId=" << wu->m_cjuId
                       << ",wu->m_AwardTotal=" << wu->m_AwardTotal;
    // The request names the new total, so two at once would store one trophy and announce two.
    if (!wu->IsRewardEnabled())
        return;
    // Stays off until the reply turns it on again, so a second click in between returns at the
    // check above.
    wu->SetRewardEnabled(false);

    // The request carries the total, not a step: with m_AwardTotal at 4 it sends 5. The local
    // total stays as it is, so a failure leaves nothing to undo. The callback keeps the id rather
    // than the row, which may be gone by then.
    callService(Service::Rms, "courseJoinUser", "saveOrUpdate",
                membershipChange(*wu, "awardTotal", wu->m_AwardTotal + 1), this,
                [this, userId = wu->m_UserId](const QJsonObject& obj) { slot_wu_Reward_reply(obj, userId); });
}

void ClassroomDialog::slot_wu_Reward_reply(const QJsonObject& obj, int userId)
{
    qDebug() << "ClassroomDialog::slot_wu_Reward_reply:obj=" << forLog(obj);
    WidgetUser* row = m_userList->FindWidgetUser(userId);
    if (!row)
        return;
    // Comes before the error check, so that a trophy can be tried again after a failure.
    row->SetRewardEnabled(true);
    if (const auto error = replyError(obj, "发奖杯失败！"))
        return showNotice(*error);

    const QJsonObject body = replyBody(obj);
    if (body["uiId"].toInt() != userId) {
        qDebug() << "ClassroomDialog::slot_wu_Reward_reply:接口返回的ID和用户ID不一样";
        return;
    }
    // The count shown is the one the service returns, not a local sum.
    showRewardCount(row, body["awardTotal"].toInt());

    const QJsonObject reward =
        classroomMessage(MessageType::Reward,
                         {{"acceptUserId", QString::number(userId)}, {"acceptUsername", row->m_UserName}});
    slot_sendMcuMsg(reward);
    ListTrophyAdd(reward);
}

void ClassroomDialog::showRewardCount(WidgetUser* row, int count)
{
    row->SetRewardCount(count);
    // The tiles are given the row's m_AwardTotal, so the row must be updated first.
    showTrophiesOnTiles(row->m_UserId, row->m_AwardTotal);
}

void ClassroomDialog::ListTrophyAdd(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::ListTrophyAdd:obj=" << forLog(obj);
    if (m_departure.isFinished())
        return;

    const QString winner = obj["acceptUsername"].toString();
    // A hidden dialog means that no trophy is playing. If A, B and C win together, A plays at once
    // and B and C wait in that order.
    if (m_trophy->isHidden())
        playTrophy(winner);
    else
        m_waitingWinners.enqueue(winner);
}

void ClassroomDialog::slot_DialogTrophy_rejected()
{
    qDebug() << "ClassroomDialog::slot_DialogTrophy_rejected";
    // When the class has ended, the names still waiting are dropped rather than played.
    if (!m_waitingWinners.isEmpty() && isClassRunning())
        playTrophy(m_waitingWinners.dequeue());
    else
        stopTrophies();
}

void ClassroomDialog::playTrophy(const QString& winner)
{
    m_trophy->PlayTrophy();

    QLabel* tip = ui->LabelTrophyTip;
    tip->setText(QString("祝贺%1获得奖励").arg(winner));
    tip->adjustSize();
    // Uses the size that adjustSize has just set: a tip 200 wide in a window 1000 wide starts at x
    // = 400.
    tip->move((width() - tip->width()) / 2, height() - ClassroomForm::barHeight - tip->height());
    tip->show();
}

void ClassroomDialog::stopTrophies()
{
    m_waitingWinners.clear();
    m_trophy->hide();
    ui->LabelTrophyTip->hide();
}

void ClassroomDialog::slot_wu_Forbid(WidgetUser* wu, bool bl)
{
    qDebug().nospace() << "ClassroomDialog::slot_wu_Forbid:wu->m_UserId=" << wu->m_UserId << ",bl=" << bl;
    // The bool travels as the number 1 or 0, and the reply is compared with 1 again.
    callService(Service::Rms, "courseJoinUser", "saveOrUpdate", membershipChange(*wu, "isShutup", bl), this,
                &Self::slot_wu_Forbid_reply);
}

void ClassroomDialog::slot_wu_Forbid_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_wu_Forbid_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, "对用户禁言失败！"))
        return showNotice(*error);

    const QJsonObject body = replyBody(obj);
    const int userId = body["uiId"].toInt();
    const bool banned = body["isShutup"].toInt() == 1;
    if (!m_userList->FindWidgetUser(userId)) {
        qDebug() << "ClassroomDialog::slot_wu_Forbid_reply:用户不存在";
        return;
    }

    // The own row is marked like everybody's: when the command comes back from the room. The own record
    // may not have come, and then the command goes without a name.
    const WidgetUser* own = ownRow();
    const QJsonObject command{
        {"typeId", envelope::typeText(ChatType::ChatBan)}, {"roomId", QString::number(m_info.ciId)},
        {"sendUserId", QString::number(session().uiId)},   {"sendUsername", own ? own->m_UserName : ""},
        {"reviceUserId", QString::number(userId)},         {"content", banned ? "Y" : "N"}};
    // Copied before the media are closed. With the command built as well, the sending below needs
    // no member of this window.
    const uint roomId = m_info.ciId;
    if (banned)
        closeAllMediaOf(userId); // May show a notice, which the window need not outlive.
    ChatClient::getInstance()->sendChatMsg(roomId, command);
}
