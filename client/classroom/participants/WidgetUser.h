#pragma once

#include "classroom/ClassroomTypes.h"

#include <QWidget>

#include <memory>

class QJsonObject;
struct WidgetUserForm;

/// One row of the participant list, and the classroom's record of that participant.
///
/// A click never changes a button by itself: the row only asks, and the button follows when the
/// server or the signalling library has confirmed.
class WidgetUser : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize rowSize{780, 60};

    explicit WidgetUser(int userId, QWidget* parent = nullptr);
    ~WidgetUser() override;

    /// Takes name, head picture, rewards, ban and member type from a course-membership record.
    void SetRecord(const QJsonObject& record);
    /// Notes which devices the participant has (MediaType bits). The missing ones become unusable.
    void SetDevices(int mediaFlags);
    /// Sets the state of the cameras and the microphone alike.
    void SetMediaStates(DeviceState state);
    void SetCameraState(DeviceState state);
    void SetMicrophoneState(DeviceState state);
    void SetUserName(const QString& nick);
    void SetRewardCount(int count);
    void LoadHead(const QString& path);

    void SetAuthorizeChecked(bool checked);
    bool IsAuthorizeChecked() const;
    void SetHandUpChecked(bool checked);
    bool IsHandUpChecked() const;
    void SetForbidChecked(bool checked);
    bool IsForbidChecked() const;
    bool IsCameraChecked() const;
    void SetRewardEnabled(bool enabled);
    bool IsRewardEnabled() const;
    bool IsCourseTeacher() const { return m_MemberType == CjuType::Teacher; }

    void ShowAuthorize(bool show);
    void ShowCamera(bool show);
    void ShowMicrophone(bool show);
    void ShowHandUp(bool show);
    void ShowForbid(bool show);
    void ShowReward(bool show);

    // For reading; the setters above keep the buttons in step.
    const int m_UserId;
    DeviceState m_CameraState = DeviceState::Closed;
    DeviceState m_MicrophoneState = DeviceState::Closed;
    QString m_UserName;
    int m_MemberType = CjuType::Unknown;
    int m_cjuId = -1; ///< The id of the membership record.
    int m_AwardTotal = 0;
    bool m_HasCamera1 = false;
    bool m_HasCamera2 = false;

signals:
    void signal_VideoOpen(int UserId, int VideoType);
    void signal_VideoClose(int UserId, int VideoType);
    void signal_AudioInOpen(int UserId);
    void signal_AudioInClose(int UserId);
    void signal_AuthorizeOperate(int UserId, bool IfAllow);
    void signal_Reward(WidgetUser* wu);
    void signal_Forbid(WidgetUser* wu, bool bl);

private:
    void slot_PButtonAuthorize_clicked(bool bl);
    void slot_PButtonCamera_clicked(bool bl);
    void slot_PButtonMicrophone_clicked(bool bl);
    void slot_PButtonForbid_clicked(bool bl);
    void slot_PButtonReward_clicked();

    const std::unique_ptr<WidgetUserForm> ui;
};
