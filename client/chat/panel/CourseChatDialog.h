#pragma once

#include "chat/ChatMsgRecord.h"
#include "chat/panel/ChatRules.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

#include <memory>

class ChatMsgContentWidget;
class ChatMsgListItemWidget;
class ChatMsgVoiceWidget;
class QListWidgetItem;
class QTimer;
class UploadZk;
class libvoicenote_record;
struct CourseChatForm;

/// The classroom's chat panel: shows the room's messages and sends text, pictures and voice to it.
///
/// It lies over its parent as a child widget and serves one opening of the chat, which the classroom runs
/// with `exec()` and then deletes. It ends accepted when the user chose to share a picture message. An own
/// message is shown when the service delivers it back.
class CourseChatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CourseChatDialog(QWidget* parent = nullptr);
    ~CourseChatDialog() override;

    /// Call once. `isTeacher`: the user may put pictures on the board.
    void init(uint roomId, int friendId, int teacherId, bool isTeacher);
    void setMute(bool mute);
    /// The speaking right, and with it `isTeacher`, can change while the panel runs.
    void setTeacher(bool isTeacher) { m_isTeacher = isTeacher; }
    /// Pictures can be shared only in the scene that has the board (class mode 1).
    void SetClassMode(int classMode);

    /// The file name of the picture chosen with "共享", or "".
    QString selectedMsgContent() const;
    /// Its sender, or -1.
    int selectedMsgSenderId() const;

public slots:
    void slot_SelfLogin();
    /// Sends the screenshot that Signal_CutPic asked for.
    void slot_PicToChat(const QString& strPic, int nRoomId);

signals:
    void Signal_CutPic();
    /// Closes the dialogs that the panel runs.
    void signal_SelfLogin();
    /// False while a recording keeps the voice messages from being played.
    void signal_btn_disenable(bool bState);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Recording {
        Idle,
        Starting,
        Running,
        Finished, ///< The file is complete; its upload runs or has failed.
    };

    // CourseChatDialog.cpp
    void connectForm();
    void applySendKey();
    void on_pushButtonClose_clicked();
    uint currentRoomId() const { return m_roomId; }
    static QString currentReceiverId();
    static int currentReceiverIdext();

    // CourseChatDialog_send.cpp
    void sendChatMsg(const QJsonObject& msg, const QString& receivers = currentReceiverId());
    QJsonObject newMessage(ChatType type, const QString& content) const;
    /// True, after telling the user so, when he may not speak.
    bool refusedByBan() const;
    void on_pushButtonSend_clicked();
    void on_textEdit_textChanged();
    void on_PButtonPicture_clicked();
    void on_PButtonCut_clicked();

    // CourseChatDialog_voice.cpp
    void on_PButtonVoice_clicked();
    void startRecording();
    void timerClock_timeout();
    void on_pbVoiceSend_clicked();
    void slot_UploadVoiceCompleted(UploadZk* zk, bool ret);
    void on_pbVoiceExit_clicked();
    void dropVoiceUpload();
    void slot_voice_stop();

    // CourseChatDialog_list.cpp
    void slot_init();
    void refreshMsgDisplay(uint roomId, int friendId);
    void clearMsgDisplayList();
    void handleChatMsg(const ChatMsgRecord& record, bool append, bool forceTime = false);
    QWidget* showChatMsg(const ChatMsgRecord& record, bool forceTime);
    void adoptVoiceRow(ChatMsgVoiceWidget* voice, const QString& uuid);
    void applyControlMsg(int sendUserId, ChatType msgType, const QJsonObject& msg);
    void replaceByNotice(QListWidgetItem* item, int sendUserId, const QJsonObject& msg);
    QListWidgetItem* itemWithUuid(const QString& uuid) const;
    ChatMsgListItemWidget* rowOf(QListWidgetItem* item) const;
    void followNewestRow();
    void anchorHistoryAt(const ChatMsgRecord& oldest);
    void slot_course_chat_msg_received(uint roomId, const QDateTime& sendTime, uint sendUserId,
                                       ChatType msgType, const QJsonObject& obj);
    void slot_course_chat_msg_loaded(int ciId, int index, int nLastHistoryMsg);
    void on_pushButtonMoreMsg_clicked();
    void on_PButtonClearDisplay_clicked();
    void on_PButtonLock_clicked();

    // CourseChatDialog_actions.cpp
    void createActions();
    ChatMsgListItemWidget* selected_msg_item() const;
    void slot_show_msg_control_menu();
    void slot_msg_control_remove();
    void slot_msg_control_recall();
    void withdrawMessage(const QString& uuid, ChatType how, const QString& noticeText);
    void removeMsgRecordInDB(const QString& uuid);
    void slot_RemoveChatRecord_reply(const QJsonObject& obj, void*);
    void slot_show_big_image();
    void slot_save_image();
    void slot_share_image();

    std::unique_ptr<CourseChatForm> ui;
    uint m_roomId = 0;
    int m_friendId = 0;
    bool m_isTeacher = false;
    bool m_muted = false;

    Recording m_recording = Recording::Idle;
    std::unique_ptr<libvoicenote_record> m_recorder;
    QString m_voiceFilePath;
    int m_voiceSeconds = 0;
    QTimer* m_voiceTimer;
    QPointer<UploadZk> m_voiceUpload;
    QMap<ChatMsgContentWidget*, QString> m_voiceRows; ///< The voice contents in the list, with their uuids.

    bool m_storedMessagesShown = false;
    TimeLabelWindow m_timeLabels;
    /// Where "查看更多消息" goes on: the history id of the oldest message shown or, at -1, its uuid.
    int m_maxMsgId = -1;
    QString m_oldestUuid;

    /// The row that the menu was opened for. The list's selection will not do: it follows new messages.
    QPointer<ChatMsgListItemWidget> m_menuRow;
    QPointer<ChatMsgListItemWidget> m_selectedItem; ///< The row chosen with "共享".
    QAction* m_actionRemove = nullptr;
    QAction* m_actionRecall = nullptr;
    QAction* m_actionViewOriginal = nullptr;
    QAction* m_actionSaveAs = nullptr;
    QAction* m_actionShare = nullptr;
};
