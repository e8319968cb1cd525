#pragma once

#include "chat/ChatType.h"
#include "classroom/ClassroomInfo.h"
#include "classroom/ClassroomTypes.h"
#include "classroom/SignallingDialog.h"
#include "classroom/media/ThreadVideoDisplay.h"
#include "classroom/media/ThreadVideoStream.h"
#include "classroom/media/VideoMode.h"
#include "classroom/media/VideoTiles.h"
#include "classroom/participants/RequestPacer.h"
#include "classroom/recording/LiveRecording.h"
#include "classroom/session/ClassClock.h"
#include "classroom/session/ClassroomMessage.h"
#include "classroom/session/Departure.h"
#include "classroom/sharing/MediaShare.h"
#include "classroom/sharing/ScreenshotRules.h"
#include "whiteboard/quiz/Quiz.h"

#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <atomic>
#include <memory>

class ClassOutScreenshot;
class CloudDiskForm;
class CourseChatDialog;
class DialogDesktopSharing;
class DialogEquipmentTesting;
class DialogTeacherAnswer;
class DialogTrophy;
class DialogUserList;
class NetworkProbe;
class QPushButton;
class ToolBars;
class WidgetUser;
struct ClassroomForm;

/// The live classroom: a frameless window over the whole desktop, in which one room is joined until the user
/// leaves it. Its opener runs it with `exec()` and deletes it afterwards. GUI thread only.
///
/// The window has many concerns. Each has one section below and the file that the section names, starts with
/// a `setUp…` hook that the constructor calls, and keeps its state and rules in small types of its own.
/// An `on_…` slot answers a widget of the form. Of the signalling library's slots, an `…_ack` is the answer
/// to an own request and a `slot_ss_…` tells what somebody else did; a `…_reply` is the course service's
/// answer.
class ClassroomDialog : public SignallingDialog, public _video_play
{
    Q_OBJECT
    using Self = ClassroomDialog;

    // ==== Lifetime and leaving: ClassroomDialog.cpp ========================================================
public:
    explicit ClassroomDialog(const ClassroomInfo& info, QWidget* parent = nullptr);
    ~ClassroomDialog() override;

    void RestoreAndRaise();
    /// The account logged in elsewhere: leaves without asking.
    void slot_SelfLogin();

    ClassroomForm& form() const { return *ui; }
    DialogUserList& userList() const { return *m_userList; }
    Scene scene() const { return m_ClassType; }

signals:
    /// To the opener: the window is about to close because the account logged in elsewhere.
    void signal_SinglePointLogin_State();
    /// To the dialogs that the classroom opened: the account logged in elsewhere.
    void signal_SelfLogin();
    /// The room is left, for whatever reason. Every dialog that the classroom opened must go now: one that
    /// runs modally would keep the opener's `exec()` from returning.
    void signal_roomLeft();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void slot_PButtonClose_clicked();
    /// Begins the orderly way out, once however often it is asked for.
    void leave(LeaveReason reason);
    void continueLeaving();
    void slot_send_logout_ack();
    /// The end of every way out: tells the service and ends the modal run.
    void slot_rejectClassroom();
    void giveUpWith(const QString& notice);
    /// A live recording has ended: goes on with the stop or the leave that waited for it.
    void continueAfterRecording();
    void returnFromMinimized();
    /// A stopped timer, named so that it can be found among the window's children.
    QTimer* makeTimer(const char* name, int intervalMs, bool singleShot, void (ClassroomDialog::*slot)());
    /// Null until the course service has confirmed the own membership.
    WidgetUser* ownRow() const;

    const ClassroomInfo m_info;
    const std::unique_ptr<ClassroomForm> ui;
    DialogUserList* m_userList = nullptr;
    /// Null until the own row is there; always set while a class runs.
    Sigwire* m_signalling = nullptr;
    Scene m_ClassType = Scene::Tutoring;
    Departure m_departure;
    /// Ends a leave whose answer does not come.
    QTimer* m_leaveFallback = nullptr;
    QRect m_savedGeometry;

    // ==== Signalling session and classroom messages: ClassroomDialog_session.cpp, …_messages.cpp ===========
public:
    /// The own row is there: joins the room.
    void slot_SelfAddComplete();
    /// Sends to `everybody` or to one decimal user id.
    void slot_sendMcuMsg(const QJsonObject& obj, const QString& RecvUId = everybody);

signals:
    /// A message for the own board to apply.
    void signal_McuGraffiti(const QJsonObject& obj);

private:
    void setUpSession();
    /// Hands the stored device choices to the library; `m_ownMedia` and the own row tell what it accepted.
    void selectDevices();
    void slot_connect2mcu_state(int state);
    void slot_disconnect_from_mcu();
    void sendClassNotice(int userId);

    void setUpMessages();
    void slot_p2p_msg(int src, const QByteArray& text);
    void slot_p2all_msg(int src, const QByteArray& text);
    /// Parses a text and checks its sender. What is dropped is logged in the name of `origin`.
    void receiveText(const char* origin, int src, const QByteArray& text);
    void slot_McuMsgArrived(int src, const QJsonObject& obj);
    void slot_room_cmd_msg_received(uint roomId, uint sendUserId, ChatType msgType, const QJsonObject& obj);
    void closeByService(LeaveReason reason, const QString& notice);
    /// Whether that user gives the class or is a teacher of the course.
    bool isTeacher(int userId) const;

    /// The MediaType bits of the own capture devices that the library accepted.
    int m_ownMedia = 0;
    SenderCheck m_senderCheck;

    // ==== Class state, scenes and clock: ClassroomDialog_class.cpp, …_scenes.cpp ===========================
private:
    void setUpClass();
    void on_PButtonStartStop_clicked(bool checked);
    void StartStopClass(bool IfStart);
    void slot_StartClass_reply(const QJsonObject& obj);
    void slot_StopClass_reply(const QJsonObject& obj);
    void slot_start_class_ack(int code);
    void slot_stop_class_ack(int code);
    void slot_ss_start_class(int uid, int scene);
    void slot_ss_stop_class(int uid);
    /// The library names who gives the class.
    void slot_get_classing_user_ack(int code, int uid);
    void slot_get_class_state_ack(int state, int scene);
    void failToStop(const QString& notice);
    void resetAfterClass();
    void slot_tDuration_timeout();
    void sendHeartbeat();

    void setUpScenes();
    void on_PButtonMode_clicked(bool checked);
    void slot_set_scene_ack(int code);
    void slot_ss_set_scene(int scene);
    void slot_get_scene_ack(int scene);
    /// The class giver has told which scene runs.
    void mcu_312_dispose(int scene);
    void changeScene();
    void joinScene(int scene);
    void showScenePage();
    void openOwnCameras();
    void fitSecondCameraToScene();

    ClassClock m_clock;
    QTimer* tDuration = nullptr;
    /// From the stopClass request until its failure or the library's acknowledgement.
    bool m_isStopping = false;
    NetworkProbe* m_networkProbe = nullptr;

    // ==== Speaking right, hand-up, microphones and cameras: ClassroomDialog_speaking.cpp, …_requests.cpp ===
public:
    /// Asks for the speaking right to be granted or withdrawn.
    void slot_AuthorizeOperate(int UserId, bool IfAllow);
    void slot_AudioInOpen(int UserId);
    void slot_AudioInClose(int UserId);
    void slot_VideoOpen(int UserId, int VideoType);
    void slot_VideoClose(int UserId, int VideoType);
    void SetHandupCount(const QString& count);
    /// Whose microphones are open, or will be once the waiting requests are through.
    QList<int> expectedMicrophones() const;

private:
    void setUpSpeaking();
    void on_PButtonUserList_clicked();
    void on_PButtonHandup_clicked(bool checked);
    /// Lowers the own hand.
    void slot_RButtonHandup_Down();
    void showHand(int userId, bool raised);
    void slot_start_tag_ack(int code);
    void slot_stop_tag_ack(int code);
    void slot_ss_start_tag(int uid);
    void slot_ss_stop_tag(int uid);
    void slot_get_tag_users_ack(int code, const QVector<int>& uids);
    void setSpeaker(int userId);
    void markAuthorized(int userId, bool authorized);

    void setUpMediaRequests();
    /// A refusal is logged in the name of `origin`.
    bool canRequestMedia(const char* origin, int userId) const;
    void sendMediaRequest(const MediaRequest& request);
    /// Closes the camera or cameras and the microphone of one user.
    void closeAllMediaOf(int userId);
    /// Closes the open microphones of these users, except the class giver's.
    void muteStudents(const QList<int>& users);
    void slot_OperateAudioForRight();

    // The microphone, camera and speaking-right buttons of a video tile.
    void slot_PButtonMTSAOC_clicked(int UserId, bool bl);
    void slot_PButtonMTSVOC_clicked(int UserId, bool bl);
    void slot_PButtonMTSSQOC_clicked(int userId, bool bl);

    QTimer* m_handUpTimer = nullptr;
    RequestPacer m_mediaRequests;

    // ==== Rewards and chat ban: ClassroomDialog_rewards.cpp ================================================
public:
    void slot_wu_Reward(WidgetUser* wu);
    void slot_wu_Forbid(WidgetUser* wu, bool bl);

private:
    void setUpRewards();
    void slot_PButtonMTSTrophy_clicked(int UserId);
    void slot_wu_Reward_reply(const QJsonObject& obj, int userId);
    void slot_wu_Forbid_reply(const QJsonObject& obj);
    void showRewardCount(WidgetUser* row, int count);
    /// Plays the trophy of a reward message, after those that wait.
    void ListTrophyAdd(const QJsonObject& obj);
    void slot_DialogTrophy_rejected();
    void playTrophy(const QString& winner);
    void stopTrophies();

    DialogTrophy* m_trophy = nullptr;
    /// The names of those whose trophy waits for the running animation to end.
    QQueue<QString> m_waitingWinners;

    // ==== Tool bars, volume and window events: ClassroomDialog_toolBars.cpp ================================
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpToolBars();
    void SetTopBottomPosition();
    /// Closes the four pop-ups of the bottom bar.
    void hidePopUps();
    void leftClicked(QWidget* widget, const QPoint& position);
    void pointerEntered(QWidget* widget);
    void on_verticalSlider_valueChanged(int value);
    void slot_pbMute_clicked(bool bState);

    ToolBars* m_toolBars = nullptr;

    // ==== Video tiles and the side list: ClassroomDialog_tiles.cpp =========================================
public:
    /// The tile that shows this medium, or null.
    WidgetMedia* FindWidgetMedia(int UserId, int VideoType) const;
    void SetUserAuthorize(int UserId, bool checked);
    /// A row is complete: puts its name and rewards on the user's tiles.
    void slot_GetUserInfoComplete(int UserId);

private:
    void setUpTiles();
    void createSideTiles();
    void connectTile(WidgetMedia* tile);
    /// Empties all tiles and lists when the class stops; the library ends the streams itself.
    void InitAllMediaStatus();
    void showHandOnTiles(int userId, bool raised);
    void showTrophiesOnTiles(int userId, int count);

    PinnedUsers pinnedUsers() const;
    /// Chooses the side list anew. To be called after every change of the room's media or of the big area.
    void ChangeLeftMedia();
    void on_PButtonMediaDown_clicked();
    void on_PButtonMediaUp_clicked();
    void fillSideTiles(const QStringList& keys);

    /// Brings every tile's buttons and marks, the side panel and the centre's width up to date.
    void SetWidgetMediaAllDisplay();
    void refreshTile(WidgetMedia* tile);
    void on_PButtonMediaHideShow_clicked();
    void showSidePanel(bool open);
    void showSidePanelButton();
    void setSidePanelButton(bool open);
    void resetSidePanelMarkers();
    void setCentreWidth();
    void fitCentreToSidePanel();

    VideoTiles m_tiles;
    SidePanelState m_sidePanel;

    // ==== Big-video area: ClassroomDialog_videoMode.cpp ====================================================
public:
    /// The users whom the big tiles show, in tile order.
    QList<int> bigAreaUsers() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setUpVideoMode();
    bool showsBigArea() const;
    /// Gives the visible big tiles their geometry.
    void SetMediaRightDisplay();
    void showFirstBigTileOnly();
    /// Stops the big tiles' streams and hides all tiles but the first.
    void emptyBigTiles();
    /// As `emptyBigTiles`, and forgets the video mode too.
    void stopBigTiles();
    void fillBigTiles(const QVector<Medium>& media);

    /// Whether the library took the request; `slot_set_video_mode_ack` then follows.
    bool requestVideoMode(const QVector<Medium>& media);
    /// Asks for `SListVideoRight` as the video mode.
    void SendVideoModeChange();
    void slot_set_video_mode_ack(int code);
    void slot_ss_set_video_mode(int mode, const QVector<Medium>& media);
    void slot_get_video_mode_ack(int mode, const QVector<Medium>& media);
    void applyVideoMode(const QVector<Medium>& media);

    // What lies at a point of the screen: a visible tile, the visible side panel, or null.
    WidgetMedia* WidgetMediaAt(int x, int y) const;
    QWidget* WidgetMediaAllAt(int x, int y) const;
    bool dragsTiles(const QMouseEvent& event) const;
    /// Ends the drag. Null when it carried nothing.
    WidgetMedia* takeDraggedTile();
    /// The dragged tile was dropped on the side panel's free space.
    void DisposeWidgetDrag();
    /// The dragged tile was dropped on the tile `wm`.
    void DisposeWidgetMediaDrag(WidgetMedia* wm);
    void moveOutOfBigArea(Medium medium);
    void moveIntoBigArea(Medium medium, int targetTile);
    void slot_wm_mouseDoubleClick(WidgetMedia* wm);

    VideoModeRequest m_videoModeRequest;
    WidgetMedia* m_WidgetMediaDrag = nullptr;

    // ==== People and media of the room: ClassroomDialog_remoteMedia.cpp ====================================
public:
    void slot_user_leave_room(int uid);
    /// A row is complete: shows the media that were announced before it.
    void slot_UserEnterRoomComplete(int user_id);

private:
    void setUpRemoteMedia();
    void slot_user_enter_room(int user_id, int media_type);
    void slot_new_media_coming(int user_id, int media_type);
    void slot_close_media(int user_id, int media_type);
    void showRoomShare();
    /// A camera or share has closed. `heldBigArea`: the teacher has to send a new video mode for it.
    void endVideo(Medium medium, bool heldBigArea);
    /// Pulls a video into a tile, which must be empty unless `IfGetAgain`.
    void StartWMVideoStream(WidgetMedia* wm, int UserId, int VideoType, bool IfGetAgain = false);
    /// Stops pulling a video and empties its tile.
    void StopVideoStream(int UserId, int VideoType);

    RoomMedia m_roomMedia;

    // ==== Video frames: ClassroomDialog_frames.cpp =========================================================
public:
    /// On the signalling library's thread.
    void video_data(int width, int height, const uint8_t* rgb, uint32_t uid, int media) override;
    /// On the thread of the shared file's player.
    void videoFrame(const void* rgb24, unsigned width, unsigned height) override;

signals:
    void signal_video_data(const CaremaDataPtr& cd);

private:
    void setUpFrames();
    void slot_video_data(const CaremaDataPtr& cd);
    void slot_video_data_frame(const QPixmap& pix, int UserId, int MediaType);
    void slot_video_data_mp(const QPixmap& pix);

    // They stop when they are destroyed, which is after the destructor has released what feeds them.
    ThreadVideoDisplay m_displayWorker;
    ThreadVideoStream m_streamWorker;
    /// Frames between `video_data` and `slot_video_data`.
    std::atomic<size_t> m_framesInTransit{0};

    // ==== Cloud disk: ClassroomDialog_cloudDisk.cpp ========================================================
public:
    /// Shares a converted document.
    void slot_cloud_share(int roomId, int uiId, const QString& startFileName, int fileNameCount);
    /// Shares a picture, a sound or a video.
    void slot_cloud_share(int type, const QString& fdfs_path, const QString& FileName);

signals:
    void signal_CloudPicture(const QString& fn);
    void signal_PButtonSharePicture_clicked(const QString& path);

private:
    void setUpCloudDisk();
    void on_PButtonCloud_clicked();
    /// Puts up or takes down the mask that keeps clicks from the classroom while the cloud disk is open.
    void slot_ShowMarkDialog_clicked(bool bState);
    void hideCloudDisk();
    void tellCloudDiskTheScene();
    void slot_clouddisk_changed(int parentId);
    void on_PButtonSharePicture_clicked();

    QWidget* m_cloudMask = nullptr;
    CloudDiskForm* m_cloudDisk = nullptr;

    // ==== Shared sound and video files: ClassroomDialog_mediaShare.cpp =====================================
public:
    // On the player's thread.
    void progress(unsigned curr, unsigned total) override;
    void voiceEnergy(unsigned short) override {}
    void voiceData(const unsigned char* pcm, int samples, int channels, int freq) override;

signals:
    void signal_play_progress(uint curr, uint total);

private:
    void setUpMediaShare();
    void shareMediaFile(const SharedFile& file);
    void showMediaPage();
    void fitSharedPicture();
    void on_PButtonCloseShareVA_clicked();
    /// Ends whatever the own user shares, a file or the desktop.
    void StopShareMedia();

    void playSharedFile(int resumePercent);
    /// Releases the player and tells the `failure`, if there is one. The share itself goes on.
    void endPlayback(const QString& failure);
    void on_PButtonMPPlayPause_clicked(bool checked);
    /// The user clicked the progress slider at `percent`: moves the slider and the player, if one exists.
    void seekSharedMedia(int percent);
    /// The position and the length, in seconds.
    void slot_play_progress(uint sent, uint total);
    /// The player has not reported in time.
    void slot_LabelVPStatusChange();

    MediaShare m_mediaShare;
    QTimer* m_loadingTimer = nullptr;

    // ==== Share stream and desktop sharing: ClassroomDialog_desktopShare.cpp ===============================
private:
    void setUpDesktopShare();
    /// Clears the big area and opens the share stream. A refusal is logged in the name of `origin`.
    bool startShareStream(const char* origin, const char* modeRefusedText);
    void stopShareStream();
    void slot_TShareDesktop_timeout();
    void on_PButtonShareDesktop_clicked();
    void endDesktopShare();

    QTimer* TShareDesktop = nullptr;
    /// Exists exactly while the desktop is shared.
    std::unique_ptr<DialogDesktopSharing> m_sharingBar;

    // ==== Screenshots: ClassroomDialog_screenshot.cpp ======================================================
public:
    /// Starts a screenshot for the chat panel.
    void slot_ClassCutPic();

signals:
    void signal_Screenshot(const QString& path);
    void Signal_PicToChat(const QString& strPic, int nRoomId);

private:
    void setUpScreenshot();
    void on_PButtonCutNormal_clicked();
    void on_PButtonCutHide_clicked();
    void startScreenshot(ScreenshotKind kind);
    void endScreenshot();
    void slot_Screenshot(const QRect& rt, bool IfShare, bool IfSave);
    void slot_UploadScreenshot_reply(const QJsonObject& obj, const ScreenshotUploadInfo& info);
    void slot_UploadScreenshot_2_reply(const QJsonObject& obj);

    /// Exists from the start of a screenshot until its picture is taken or it is cancelled.
    std::unique_ptr<ClassOutScreenshot> m_screenshotOverlay;
    ScreenshotKind m_screenshotKind = ScreenshotKind::Normal;

    // ==== Board controls: ClassroomDialog_board.cpp ========================================================
signals:
    void signal_PButtonPen_clicked(bool bl);
    void signal_PButtonWords_clicked(bool bl);
    void signal_PButtonLaser_clicked(bool bl);
    void signal_PButtonAdaptOriginal_clicked(bool bl);
    void signal_PButtonDrag_clicked(bool bl);
    void signal_PButtonBlackWhite_clicked();

private:
    void setUpBoard();
    /// Shows the tools that the class, its scene and the speaking right give the own user.
    void SetWidgetBottomDisplay();
    void resetPictureControls();
    void slot_TeachingPlanComplete(bool IfCanNotOriginal, bool IfNew);
    void slot_PictureIfCanNotOriginal(bool IfCanNotOriginal);
    void slot_GraffitiOperateIfEnable(bool IfEnable);

    void on_PButtonPen_clicked(bool checked);
    void on_PButtonWords_clicked(bool checked);
    void on_PButtonLaser_clicked(bool checked);
    void switchLaserOff();
    void uncheckToolsBut(const QPushButton* chosen);
    void slot_Laser(bool IfLaser, int MoveX, int MoveY);
    void on_PButtonAdaptOriginal_clicked(bool checked);
    void slot_PButtonDrag_clicked(bool bl);
    void stopDragging();
    void on_PButtonBlackboard_clicked();

    /// Puts the first page of a converted document on everybody's board.
    void shareDocument(int roomId, int uploaderId, const QString& startFileName, int pageCount);
    /// Hands a board message to the own board and to the room.
    void putOnBoard(const QJsonObject& message);
    void on_PButtonPrev_clicked();
    void on_PButtonNext_clicked();
    void slot_CBoxPages_currentTextChanged(const QString& cbpt);
    void turnToPage(int page);
    void showPageControls();

    // ==== Quizzes: ClassroomDialog_quiz.cpp ================================================================
private:
    void setUpQuiz();
    /// Asks a question about what the window shows.
    void on_PButtonAnswerMachine_clicked();
    void slot_answer_chat_msg_received(uint roomId, uint sendUserId, uint questionId, ChatType msgType,
                                       const QJsonObject& obj);
    void answerQuestion(QuizQuestionMessage question);

    std::unique_ptr<DialogTeacherAnswer> m_teacherQuiz;
    /// The last question seen, also when it was the own user's or another room's.
    QuizQuestionMessage m_question;

    // ==== Chat panel: ClassroomDialog_chat.cpp =============================================================
private:
    void setUpChat();
    /// Runs a new panel modally, and shares the picture that it was closed with.
    void on_PButtonAnswer_clicked();
    CourseChatDialog* createChatPanel();
    void fitChatToScene();
    void updateChatRights();

    /// Null while no panel runs.
    QPointer<CourseChatDialog> m_chatPanel;

    // ==== Live recording: ClassroomDialog_recording.cpp ====================================================
public:
    /// Whether a recording runs, or is connecting.
    bool IsPageRecording() const;

signals:
    /// A `record_msg_t`, emitted on the recording library's thread.
    void signal_record_msg(int t);

private:
    void setUpRecording();
    /// Stopping ends, whatever its outcome, in `continueAfterRecording()`.
    void on_CBoxLiveRecord_clicked(bool checked);
    /// Stops the recording, unless that is under way, for a class stop or a leave that has to wait for it.
    void stopRecordingFirst();
    void slot_getRbuIpAndPort_zb_reply(const QJsonObject& obj);
    void slot_CBoxLiveRecord_reply(const QJsonObject& obj);
    void refuseRecording(const QString& notice);
    bool connectRecording();
    void slot_record_msg(int t);
    void slot_TRecord_timeout();
    void slot_CBoxLiveRecordClickedFalse_reply(const QJsonObject& obj);
    /// Ends the recording and goes on with what waited for that.
    void slot_delete_hub_media();
    /// Uploads the recording if there is one worth storing, releases it and shows `PageRecord`.
    void endRecording();

    RecordingTarget m_recordingTarget;
    /// Null while `PageRecord` shows.
    std::unique_ptr<LiveRecording> m_recording;

    // ==== Device settings: ClassroomDialog_devices.cpp =====================================================
private:
    void setUpDeviceTest();
    void on_PButtonSet_clicked();
    /// Why the devices cannot be changed now; empty when they can.
    QString deviceTestRefusal() const;
    void applyDeviceChoices();
    /// Ends the device test, if it is open, without storing its choices.
    void closeDeviceTest();

    QPointer<DialogEquipmentTesting> m_deviceTest;
};
