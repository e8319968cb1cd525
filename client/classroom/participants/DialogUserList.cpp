#include "classroom/participants/DialogUserList.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "classroom/ClassroomDialog.h"
#include "classroom/participants/UserListForm.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QDebug>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QJsonObject membershipQuery(int userId)
{
    return {{"ciId", session().currentRoomId}, {"cjuUiId", userId}, {"flag", "3"}};
}

QJsonArray recordsOf(const QJsonObject& reply)
{
    return replyBody(reply).value("rows").toArray();
}

/// The words for the three ways in which a reply can lack the record that was asked for.
struct Complaints {
    QString noReply;
    QString noRecord;
    QString wrongUser;
};

std::optional<QString> membershipError(const QJsonObject& reply, int userId, const Complaints& complaints)
{
    if (const auto error = replyError(reply, complaints.noReply))
        return error;
    const QJsonArray records = recordsOf(reply);
    if (records.isEmpty())
        return complaints.noRecord;
    if (records.first().toObject().value("uiId").toInt() != userId)
        return complaints.wrongUser;
    return std::nullopt;
}

/// Teachers come first, then raised hands, then the rest.
int rankOf(const WidgetUser* row)
{
    if (row->IsCourseTeacher())
        return 0;
    return row->IsHandUpChecked() ? 1 : 2;
}

} // namespace

DialogUserList::DialogUserList(ClassroomDialog* owner, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<UserListForm>(this)), m_owner(owner)
{
    makeFrameless(this, this);

    connect(ui->PButtonClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->PButtonAllDown, &QPushButton::clicked, this, &DialogUserList::slot_PButtonAllDown_clicked);
    connect(ui->PButtonAllMute, &QPushButton::clicked, this, &DialogUserList::slot_PButtonAllMute_clicked);

    using Self = DialogUserList;
    connect(this, &Self::signal_SelfAddComplete, owner, &ClassroomDialog::slot_SelfAddComplete);
    connect(this, &Self::signal_UserEnterRoomComplete, owner, &ClassroomDialog::slot_UserEnterRoomComplete);
    connect(this, &Self::signal_GetUserInfoComplete, owner, &ClassroomDialog::slot_GetUserInfoComplete);
    connect(this, &Self::signal_GetUserFailed, owner, &ClassroomDialog::slot_user_leave_room);

    SetCompactLayout(true);
}

DialogUserList::~DialogUserList()
{
    qDebug() << "DialogUserList::~DialogUserList";
}

void DialogUserList::SelfAdd()
{
    qDebug() << "DialogUserList::SelfAdd";
    callService(Service::Rms, "courseJoinUser", "queryUserListByCiId", membershipQuery(session().uiId), this,
                &DialogUserList::slot_SelfAdd_reply);
}

void DialogUserList::slot_SelfAdd_reply(const QJsonObject& obj)
{
    qDebug() << "DialogUserList::slot_SelfAdd_reply:obj=" << forLog(obj);
    const Complaints complaints{"网络异常，获取自身信息失败", "未能找到自身信息", "查到的自身信息不符"};
    if (const auto error = membershipError(obj, session().uiId, complaints))
        return showNotice(*error + "，可退出教室，重新尝试！", 0);

    WidgetUser* row = addRow(session().uiId);
    completeRow(row, recordsOf(obj).first().toObject());
    session().ownCjuType = row->m_MemberType;
    UpdateRowButtons();
    emit signal_SelfAddComplete();
}

void DialogUserList::user_enter_room(int user_id, int media_type)
{
    qDebug().nospace() << "DialogUserList::user_enter_room:user_id=" << user_id
                       << ",media_type=" << media_type;
    if (FindWidgetUser(user_id)) {
        qDebug() << "DialogUserList::user_enter_room:该用户已存在于用户列表";
        return;
    }

    addRow(user_id)->SetDevices(media_type);
    qDebug() << "DialogUserList::user_enter_room:wu->m_UserId=" << user_id;
    callService(Service::Rms, "courseJoinUser", "queryUserListByCiId", membershipQuery(user_id), this,
                [this, user_id](const QJsonObject& obj) { slot_GetUser_reply(obj, user_id); });
}

void DialogUserList::slot_GetUser_reply(const QJsonObject& obj, int userId)
{
    qDebug() << "DialogUserList::slot_GetUser_reply:obj=" << forLog(obj);
    WidgetUser* row = FindWidgetUser(userId);
    if (!row) {
        qDebug() << "DialogUserList::slot_GetUser_reply:wu == nullptr";
        return;
    }
    const Complaints complaints{"obj.isEmpty()", "rows.count() <= 0", "wu->m_UserId != user_id"};
    if (const auto error = membershipError(obj, userId, complaints)) {
        qDebug().noquote() << "DialogUserList::slot_GetUser_reply:" + *error;
        emit signal_GetUserFailed(userId);
        return;
    }

    completeRow(row, recordsOf(obj).first().toObject());
    if (row->IsCourseTeacher())
        moveRow(row, 0);
    emit signal_UserEnterRoomComplete(userId);
    emit signal_GetUserInfoComplete(userId);
    ChatClient::getInstance()->addSession(session().currentRoomId);
}

WidgetUser* DialogUserList::addRow(int userId)
{
    auto* row = new WidgetUser(userId, ui->SAWContentsUser);
    row->SetAuthorizeChecked(userId == session().roomSpeakerId);
    showButtonsOf(row);

    m_rows.append(row);
    m_rowsById.insert(userId, row);
    ui->VLayoutUser->addWidget(row);
    showRowCount();
    return row;
}

void DialogUserList::completeRow(WidgetUser* row, const QJsonObject& record)
{
    row->SetRecord(record);

    // Someone who leaves and comes back at once is answered for twice.
    const auto drive = [&](auto signal, auto slot) {
        connect(row, signal, m_owner, slot, Qt::UniqueConnection);
    };
    drive(&WidgetUser::signal_VideoOpen, &ClassroomDialog::slot_VideoOpen);
    drive(&WidgetUser::signal_VideoClose, &ClassroomDialog::slot_VideoClose);
    drive(&WidgetUser::signal_AudioInOpen, &ClassroomDialog::slot_AudioInOpen);
    drive(&WidgetUser::signal_AudioInClose, &ClassroomDialog::slot_AudioInClose);
    drive(&WidgetUser::signal_AuthorizeOperate, &ClassroomDialog::slot_AuthorizeOperate);
    drive(&WidgetUser::signal_Reward, &ClassroomDialog::slot_wu_Reward);
    drive(&WidgetUser::signal_Forbid, &ClassroomDialog::slot_wu_Forbid);
}

int DialogUserList::user_leave_room(int uid)
{
    qDebug() << "DialogUserList::user_leave_room:uid=" << uid;
    // The own row stays whatever the room says: the window relies on it.
    WidgetUser* row = uid == session().uiId ? nullptr : m_rowsById.take(uid);
    if (!row) {
        qDebug() << "DialogUserList::user_leave_room:用户不存在";
        return -1;
    }

    m_rows.removeOne(row);
    ui->VLayoutUser->removeWidget(row);
    row->hide();
    row->deleteLater(); // A click on it may still be showing a notice.
    showRowCount();
    slot_HandChange();
    return 0;
}

void DialogUserList::showRowCount()
{
    ui->SAWContentsUser->setFixedHeight(m_rows.size() * WidgetUser::rowSize.height());
    ui->LabelOnlineCount->setText(QString("在线人数 %1").arg(m_rows.size()));
}

int DialogUserList::GetTeacherUserId() const
{
    const auto teacher =
        std::find_if(m_rows.begin(), m_rows.end(), std::mem_fn(&WidgetUser::IsCourseTeacher));
    return teacher == m_rows.end() ? nobody : (*teacher)->m_UserId;
}

QList<int> DialogUserList::openMicrophones() const
{
    QList<int> users;
    for (const WidgetUser* row : m_rows) {
        if (row->m_MicrophoneState == DeviceState::Open)
            users.append(row->m_UserId);
    }
    return users;
}

int DialogUserList::GetAudioInCount() const
{
    const int count = openMicrophones().size();
    qDebug() << "DialogUserList::GetAudioInCount:cnt=" << count;
    return count;
}

int DialogUserList::GetAudioCloseCandidate() const
{
    const QList<int> exempt = m_owner->bigAreaUsers() << session().roomTeacherId;
    for (int userId : openMicrophones()) {
        if (!exempt.contains(userId))
            return userId;
    }
    return nobody;
}

void DialogUserList::InitAllMedia()
{
    // A device that was missing during the class is still missing after it.
    for (WidgetUser* row : qAsConst(m_rows)) {
        if (row->m_CameraState == DeviceState::Open)
            row->SetCameraState(DeviceState::Closed);
        if (row->m_MicrophoneState == DeviceState::Open)
            row->SetMicrophoneState(DeviceState::Closed);
    }
}

void DialogUserList::WidgetUserSort()
{
    qDebug() << "DialogUserList::WidgetUserSort";
    QList<WidgetUser*> sorted = m_rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WidgetUser* a, const WidgetUser* b) { return rankOf(a) < rankOf(b); });
    for (int i = 0; i < sorted.size(); ++i) {
        if (m_rows[i] != sorted[i])
            moveRow(sorted[i], i);
    }
}

void DialogUserList::moveRow(WidgetUser* row, int index)
{
    m_rows.move(m_rows.indexOf(row), index);
    ui->VLayoutUser->removeWidget(row);
    ui->VLayoutUser->insertWidget(index, row);
}

void DialogUserList::slot_HandChange()
{
    WidgetUserSort();
    const auto raised =
        std::count_if(m_rows.cbegin(), m_rows.cend(), std::mem_fn(&WidgetUser::IsHandUpChecked));
    const QString count = raised < 100 ? QString::number(raised) : "99+";
    m_owner->SetHandupCount(count);
    ui->LabelHandupCount->setText(QString("申请发言(%1)").arg(count));
}

void DialogUserList::SetCompactLayout(bool compact)
{
    ui->setCompact(this, compact);
}

void DialogUserList::UpdateRowButtons()
{
    ui->PButtonAllDown->setVisible(isClassRunning());
    ui->PButtonAllMute->setVisible(isClassRunning());
    ui->LabelAuthorize->setVisible(m_owner->scene() == Scene::Tutoring);
    for (WidgetUser* row : qAsConst(m_rows))
        showButtonsOf(row);
}

void DialogUserList::showButtonsOf(WidgetUser* row)
{
    const bool running = isClassRunning();
    row->ShowAuthorize(running && m_owner->scene() == Scene::Tutoring);
    row->ShowCamera(running);
    row->ShowMicrophone(running);

    const bool attends = running && row->m_UserId != session().roomTeacherId;
    row->ShowReward(attends);
    row->ShowHandUp(attends);
    row->ShowForbid(attends);
}

void DialogUserList::room_cmd_msg_received_61(const QJsonObject& obj)
{
    if (WidgetUser* row = FindWidgetUser(envelope::number(obj, "reviceUserId")))
        row->SetForbidChecked(envelope::content(obj) == "Y");
    else
        qDebug() << "DialogUserList::room_cmd_msg_received_61:没找到用户";
}

QList<int> DialogUserList::attendees() const
{
    QList<int> users;
    for (const WidgetUser* row : m_rows) {
        if (row->m_UserId != session().roomTeacherId)
            users.append(row->m_UserId);
    }
    return users;
}

void DialogUserList::slot_PButtonAllDown_clicked()
{
    qDebug() << "DialogUserList::slot_PButtonAllDown_clicked";
    for (int userId : attendees()) {
        m_owner->slot_VideoClose(userId, MediaType::Camera2);
        m_owner->slot_VideoClose(userId, MediaType::Camera1);
    }
}

void DialogUserList::slot_PButtonAllMute_clicked()
{
    qDebug() << "DialogUserList::slot_PButtonAllMute_clicked";
    if (m_owner->IsPageRecording() && !m_owner->expectedMicrophones().contains(session().uiId))
        return showNotice("录播中且教师语音没开，不支持全关！");

    for (int userId : attendees())
        m_owner->slot_AudioInClose(userId);
}
