#include "classroom/participants/WidgetUser.h"

#include "classroom/media/Medium.h"
#include "classroom/participants/UserListForm.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/NetworkImageLabel.h"

#include <QJsonObject>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

void showDeviceState(QPushButton* button, DeviceState state)
{
    button->setEnabled(state != DeviceState::Unusable);
    if (state != DeviceState::Unusable)
        button->setChecked(state == DeviceState::Open);
}

} // namespace

WidgetUser::WidgetUser(int userId, QWidget* parent)
    : QWidget(parent), m_UserId(userId), ui(std::make_unique<WidgetUserForm>(this))
{
    connect(ui->PButtonAuthorize, &QPushButton::clicked, this, &WidgetUser::slot_PButtonAuthorize_clicked);
    connect(ui->PButtonCamera, &QPushButton::clicked, this, &WidgetUser::slot_PButtonCamera_clicked);
    connect(ui->PButtonMicrophone, &QPushButton::clicked, this, &WidgetUser::slot_PButtonMicrophone_clicked);
    connect(ui->PButtonForbid, &QPushButton::clicked, this, &WidgetUser::slot_PButtonForbid_clicked);
    connect(ui->PButtonReward, &QPushButton::clicked, this, &WidgetUser::slot_PButtonReward_clicked);
}

WidgetUser::~WidgetUser() = default;

void WidgetUser::SetRecord(const QJsonObject& record)
{
    m_cjuId = record["cjuId"].toInt();
    m_MemberType = record["cjuType"].toInt();
    LoadHead(record["headimg"].toString());
    SetUserName(record["nickName"].toString());
    SetRewardCount(record["awardTotal"].toInt());
    SetForbidChecked(record["isShutup"].toInt() == 1);
}

void WidgetUser::SetDevices(int mediaFlags)
{
    m_HasCamera1 = mediaFlags & MediaType::Camera1;
    m_HasCamera2 = mediaFlags & MediaType::Camera2;

    const auto stateWith = [](bool hasDevice, DeviceState before) {
        if (!hasDevice)
            return DeviceState::Unusable;
        return before == DeviceState::Unusable ? DeviceState::Closed : before;
    };
    SetCameraState(stateWith(m_HasCamera1 || m_HasCamera2, m_CameraState));
    SetMicrophoneState(stateWith(mediaFlags & MediaType::Microphone, m_MicrophoneState));
}

void WidgetUser::SetMediaStates(DeviceState state)
{
    SetCameraState(state);
    SetMicrophoneState(state);
}

void WidgetUser::SetCameraState(DeviceState state)
{
    m_CameraState = state;
    showDeviceState(ui->PButtonCamera, state);
}

void WidgetUser::SetMicrophoneState(DeviceState state)
{
    m_MicrophoneState = state;
    showDeviceState(ui->PButtonMicrophone, state);
}

void WidgetUser::SetUserName(const QString& nick)
{
    m_UserName = nick;
    ui->LabelName->setText(QString("%1(%2)").arg(nick, QString::number(m_UserId)));
}

void WidgetUser::SetRewardCount(int count)
{
    // Leaves room for the next trophy, whatever the service has sent.
    m_AwardTotal = std::clamp(count, 0, std::numeric_limits<int>::max() - 1);
    ui->LabelRewardCount->setText(trophyCountText(m_AwardTotal));
}

void WidgetUser::LoadHead(const QString& path)
{
    ui->LabelHead->loadUserImage(path, session().serverHost);
}

void WidgetUser::SetAuthorizeChecked(bool checked)
{
    ui->PButtonAuthorize->setChecked(checked);
}

bool WidgetUser::IsAuthorizeChecked() const
{
    return ui->PButtonAuthorize->isChecked();
}

void WidgetUser::SetHandUpChecked(bool checked)
{
    ui->PButtonHandUp->setChecked(checked);
}

bool WidgetUser::IsHandUpChecked() const
{
    return ui->PButtonHandUp->isChecked();
}

void WidgetUser::SetForbidChecked(bool checked)
{
    ui->PButtonForbid->setChecked(checked);
}

bool WidgetUser::IsForbidChecked() const
{
    return ui->PButtonForbid->isChecked();
}

bool WidgetUser::IsCameraChecked() const
{
    return ui->PButtonCamera->isChecked();
}

void WidgetUser::SetRewardEnabled(bool enabled)
{
    ui->PButtonReward->setEnabled(enabled);
}

bool WidgetUser::IsRewardEnabled() const
{
    return ui->PButtonReward->isEnabled();
}

void WidgetUser::ShowAuthorize(bool show)
{
    ui->PButtonAuthorize->setVisible(show);
}

void WidgetUser::ShowCamera(bool show)
{
    ui->PButtonCamera->setVisible(show);
}

void WidgetUser::ShowMicrophone(bool show)
{
    ui->PButtonMicrophone->setVisible(show);
}

void WidgetUser::ShowHandUp(bool show)
{
    ui->PButtonHandUp->setVisible(show);
}

void WidgetUser::ShowForbid(bool show)
{
    ui->PButtonForbid->setVisible(show);
}

void WidgetUser::ShowReward(bool show)
{
    ui->PButtonReward->setVisible(show);
    ui->LabelRewardCount->setVisible(show);
}

void WidgetUser::slot_PButtonAuthorize_clicked(bool bl)
{
    ui->PButtonAuthorize->setChecked(!bl);
    emit signal_AuthorizeOperate(m_UserId, bl);
}

void WidgetUser::slot_PButtonCamera_clicked(bool bl)
{
    ui->PButtonCamera->setChecked(!bl);
    if (IsForbidChecked())
        return;

    const auto request = bl ? &WidgetUser::signal_VideoOpen : &WidgetUser::signal_VideoClose;
    if (m_HasCamera1)
        emit(this->*request)(m_UserId, MediaType::Camera1);
    if (m_HasCamera2)
        emit(this->*request)(m_UserId, MediaType::Camera2);
}

void WidgetUser::slot_PButtonMicrophone_clicked(bool bl)
{
    ui->PButtonMicrophone->setChecked(!bl);
    if (IsForbidChecked())
        return;

    if (bl)
        emit signal_AudioInOpen(m_UserId);
    else
        emit signal_AudioInClose(m_UserId);
}

void WidgetUser::slot_PButtonForbid_clicked(bool bl)
{
    ui->PButtonForbid->setChecked(!bl);
    emit signal_Forbid(this, bl);
}

void WidgetUser::slot_PButtonReward_clicked()
{
    emit signal_Reward(this);
}
