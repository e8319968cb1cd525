#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class ClassroomDialog;
class QJsonObject;
class WidgetUser;
struct UserListForm;

/// The participant list, and the classroom's register of who is in the room.
///
/// A person gets a nameless row on entering; the course service's membership record completes it.
/// Lives, mostly hidden, as long as the classroom window whose slots its rows drive.
class DialogUserList : public QDialog
{
    Q_OBJECT

public:
    explicit DialogUserList(ClassroomDialog* owner, QWidget* parent = nullptr);
    ~DialogUserList() override;

    /// Asks for the own membership record; `signal_SelfAddComplete` follows when the own row is there.
    void SelfAdd();
    void user_enter_room(int user_id, int media_type);
    /// Returns 0, or -1 when the person was not listed.
    int user_leave_room(int uid);

    /// Null when the person is not in the room. Rows die when people leave, so do not keep one.
    WidgetUser* FindWidgetUser(int uid) const { return m_rowsById.value(uid); }
    /// All rows, from top to bottom.
    const QList<WidgetUser*>& rows() const { return m_rows; }
    int GetTeacherUserId() const;
    /// The users whose microphone is open, from top to bottom.
    QList<int> openMicrophones() const;
    int GetAudioInCount() const;
    /// Whose microphone may be closed to make room for another; `nobody` when all are needed.
    int GetAudioCloseCandidate() const;

    void InitAllMedia();
    void WidgetUserSort();
    /// The compact list shows heads and names only; the full one has the teacher's controls too.
    void SetCompactLayout(bool compact);
    void UpdateRowButtons();
    /// Applies a chat ban, or its release.
    void room_cmd_msg_received_61(const QJsonObject& obj);

    void slot_HandChange();
    void slot_PButtonAllDown_clicked();
    void slot_PButtonAllMute_clicked();

signals:
    void signal_SelfAddComplete();
    void signal_UserEnterRoomComplete(int user_id);
    void signal_GetUserInfoComplete(int UserId);
    void signal_GetUserFailed(int uid);

private:
    void slot_SelfAdd_reply(const QJsonObject& obj);
    void slot_GetUser_reply(const QJsonObject& obj, int userId);

    WidgetUser* addRow(int userId);
    void completeRow(WidgetUser* row, const QJsonObject& record);
    void moveRow(WidgetUser* row, int index);
    void showButtonsOf(WidgetUser* row);
    void showRowCount();
    /// Everybody but the class giver, from top to bottom.
    QList<int> attendees() const;

    const std::unique_ptr<UserListForm> ui;
    ClassroomDialog* const m_owner;
    QList<WidgetUser*> m_rows;
    QHash<int, WidgetUser*> m_rowsById;
};
