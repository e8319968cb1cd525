// Raised hands, and the speaking right (the library's "tag"), whose one holder may draw on the board.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDebug>

namespace {

// Sends raised hands to the room and moves the speaking right from one user to another. A transfer
// stops the old holder's tag, then this client takes the right or tells the other user to. The
// library's acks and reports lead to setSpeaker, which keeps session().roomSpeakerId and, through
// markAuthorized, the marks on rows and tiles in step. Lowering a hand by click or by timer runs
// through the same handler, so the room is told either way.
constexpr int handUpMs = 30000;

} // namespace

void ClassroomDialog::setUpSpeaking()
{
    connect(ui->PButtonUserList, &QPushButton::clicked, this, &Self::on_PButtonUserList_clicked);
    connect(ui->PButtonHandup, &QPushButton::clicked, this, &Self::on_PButtonHandup_clicked);
    // A hand that is left up comes down by itself after 30 seconds.
    m_handUpTimer = makeTimer("handUpTimer", handUpMs, true, &Self::slot_RButtonHandup_Down);

    connect(this, &Self::signal_start_tag_ack, this, &Self::slot_start_tag_ack);
    connect(this, &Self::signal_stop_tag_ack, this, &Self::slot_stop_tag_ack);
    connect(this, &Self::signal_ss_start_tag, this, &Self::slot_ss_start_tag);
    connect(this, &Self::signal_ss_stop_tag, this, &Self::slot_ss_stop_tag);
    connect(this, &Self::signal_get_tag_users_ack, this, &Self::slot_get_tag_users_ack);
}

void ClassroomDialog::on_PButtonUserList_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonUserList_clicked";
    hidePopUps();
    m_userList->exec();
}

void ClassroomDialog::on_PButtonHandup_clicked(bool checked)
{
    qDebug() << "ClassroomDialog::on_PButtonHandup_clicked:checked=" << checked;
    slot_sendMcuMsg(classroomMessage(MessageType::HandUp, {{"content", checked ? "1" : "0"}}));
    showHand(session().uiId, checked);
    // Starting a running timer begins the time anew: a hand raised again after 20 seconds has the
    // full 30 before it.
    if (checked)
        m_handUpTimer->start();
}

void ClassroomDialog::slot_RButtonHandup_Down()
{
    qDebug() << "ClassroomDialog::slot_RButtonHandup_Down";
    m_handUpTimer->stop();
    ui->PButtonHandup->setChecked(false);
    // setChecked does not emit clicked, so the handler is called directly; otherwise the room
    // would still see the hand up.
    on_PButtonHandup_clicked(false);
}

void ClassroomDialog::showHand(int userId, bool raised)
{
    if (WidgetUser* row = m_userList->FindWidgetUser(userId))
        row->SetHandUpChecked(raised);
    m_userList->slot_HandChange();
    showHandOnTiles(userId, raised);
}

void ClassroomDialog::SetHandupCount(const QString& count)
{
    ui->LabelHandupCount->setText(count);
}

/// Only asks: the marks change when the library confirms or reports the new holder.
void ClassroomDialog::slot_AuthorizeOperate(int UserId, bool IfAllow)
{
    qDebug().nospace() << "ClassroomDialog::slot_AuthorizeOperate:UserId=" << UserId
                       << ",IfAllow=" << IfAllow;
    if (!m_signalling) {
        qDebug() << "ClassroomDialog::slot_AuthorizeOperate:no signalling client";
        return;
    }
    if (!m_userList->FindWidgetUser(UserId)) {
        qDebug() << "ClassroomDialog::slot_AuthorizeOperate:用户不存在";
        return;
    }

    const bool isOwn = UserId == session().uiId;
    if (!IfAllow && isOwn && givesClass() && holdsSpeakingRight())
        return; // A withdrawn right returns to the class giver, who has it already.

    // A grant takes the right from its present holder, a withdrawal from the user named. With 7
    // speaking, a grant to 9 stops 7, and so does a withdrawal from 7. If nobody holds the right,
    // a grant has nothing to stop.
    const int loser = IfAllow ? session().roomSpeakerId : UserId;
    // If the stop is refused, the user's mark goes back to the opposite of what was asked, since
    // no ack will correct it.
    if (loser != nobody && m_signalling->stop_tag(loser) != sigwire::Ok)
        return markAuthorized(UserId, !IfAllow);

    // The right can only be taken, so another user is told to take it.
    if (IfAllow && !isOwn)
        slot_sendMcuMsg(classroomMessage(MessageType::SpeakingRightGranted), QString::number(UserId));
    else
        m_signalling->start_tag();
}

void ClassroomDialog::slot_PButtonMTSSQOC_clicked(int userId, bool bl)
{
    qDebug().nospace() << "ClassroomDialog::slot_PButtonMTSSQOC_clicked:userId=" << userId << ",bl=" << bl;
    slot_AuthorizeOperate(userId, bl);
}

void ClassroomDialog::slot_start_tag_ack(int code)
{
    qDebug().nospace() << "ClassroomDialog::slot_start_tag_ack:code=" << code
                       << ",m_ClassType=" << int(m_ClassType);
    if (code != sigwire::Ok)
        return;

    // The ack names no user. It answers this client's own start_tag, so the new holder is the own
    // user.
    setSpeaker(session().uiId);
    // The right also falls back to the class giver when its holder leaves; a running share stays in view
    // then.
    if (ui->SWidget->currentWidget() != ui->SWPageMediaPlay) {
        if (m_ClassType == Scene::Teaching)
            showFirstBigTileOnly();
        showScenePage();
    }
    showSidePanelButton();
    ui->SWPageBlackboard->SendPenCurrentMode();
}

void ClassroomDialog::slot_stop_tag_ack(int code)
{
    qDebug() << "ClassroomDialog::slot_stop_tag_ack:code=" << code;
    if (code != sigwire::Ok)
        return;
    // The ack does not say whose tag was stopped, so the laser goes off in either case.
    switchLaserOff();
    setSpeaker(nobody);
    SetWidgetBottomDisplay();
}

void ClassroomDialog::slot_ss_start_tag(int uid)
{
    qDebug() << "ClassroomDialog::slot_ss_start_tag:uid=" << uid;
    setSpeaker(uid);
}

void ClassroomDialog::slot_ss_stop_tag(int uid)
{
    qDebug() << "ClassroomDialog::slot_ss_stop_tag:uid=" << uid;
    // The laser is touched just when the own right has ended, not when another user's has.
    if (uid == session().uiId)
        switchLaserOff();
    setSpeaker(nobody);
    SetWidgetBottomDisplay();
}

void ClassroomDialog::slot_get_tag_users_ack(int code, const QVector<int>& uids)
{
    // value(0, nobody) keeps the log line valid for an empty list, where an index would be out of
    // range.
    qDebug().nospace() << "ClassroomDialog::slot_get_tag_users_ack:code=" << code << ",cnt=" << uids.size()
                       << ",uid[0]=" << uids.value(0, nobody);
    // The right has one holder, so the first id is enough. An error or an empty list leaves the
    // known speaker as it is.
    if (code == sigwire::Ok && !uids.isEmpty())
        setSpeaker(uids.first());
}

void ClassroomDialog::setSpeaker(int userId)
{
    // The new holder is stored before any mark changes, so code called from here on already reads
    // the new value.
    const int former = std::exchange(session().roomSpeakerId, userId);
    // The former holder is unmarked before the new one is marked. If both are the same user, the
    // order leaves that user marked.
    if (former != nobody) {
        markAuthorized(former, false);
        m_senderCheck.noteRightLost(former);
    }
    if (userId != nobody)
        markAuthorized(userId, true);
    ui->SWPageBlackboard->speakerChanged();
}

void ClassroomDialog::markAuthorized(int userId, bool authorized)
{
    if (WidgetUser* row = m_userList->FindWidgetUser(userId))
        row->SetAuthorizeChecked(authorized);
    // Runs without a row too, so a tile gets its mark even if the user is not in the list.
    SetUserAuthorize(userId, authorized);
}
