// Live recording: ask for the recording server, go live, record the board and the room's sound, upload.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDateTime>
#include <QDebug>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Period of the TRecord timer, and with it the upper limit for board pictures: one a second.
constexpr int pictureIntervalMs = 1000;
// Shared by three failures: no server from the service, no client from connectRecording, and a
// later record_connect_failed message.
constexpr char cannotConnect[] = "连接录播中心失败！";

QString noticeFor(int message)
{
    switch (message) {
    case record_connected:
        return "开始直播录制";
    case record_connect_failed:
        return cannotConnect;
    case record_disconnected:
        return "与录播中心断开！";
    case record_uploaded:
        return "录像上传成功！";
    default:
        return "连接录播中心错误！";
    }
}

// Body of the saveOrUpdate call that tells the service whether the room is live. For room 7 going
// live it holds ciId 7, flag "2" and isOnline "1"; only isOnline changes when the broadcast ends.
QJsonObject liveState(int roomId, bool isLive)
{
    return {{"ciId", roomId}, {"flag", "2"}, {"isOnline", isLive ? "1" : "0"}};
}

} // namespace

// Starting is a chain in which each step waits for the one before. getRbuIpAndPort yields the host
// and port, saveOrUpdate announces the broadcast and yields the stream address, connectRecording
// creates the client, and its record_connected message starts the recording. The signal connected
// here brings the client's messages to slot_record_msg.
void ClassroomDialog::setUpRecording()
{
    connect(this, &Self::signal_record_msg, this, &Self::slot_record_msg);
    // The timer runs from set-up on, recording or not; each tick decides for itself whether a
    // picture is due.
    makeTimer("TRecord", pictureIntervalMs, false, &Self::slot_TRecord_timeout)->start();
}

// The page shown serves as the state. It is already true once connectRecording has succeeded,
// before record_connected arrives, and stays so until PageRecord is shown again.
bool ClassroomDialog::IsPageRecording() const
{
    return ui->SWidgetRecord->currentWidget() == ui->PageRecording;
}

void ClassroomDialog::on_CBoxLiveRecord_clicked(bool checked)
{
    qDebug() << "ClassroomDialog::on_CBoxLiveRecord_clicked:checked=" << checked;
    // Disabled until the request has been dealt with, which stopRecordingFirst relies on. Each way
    // out has to enable it again, as refuseRecording, slot_CBoxLiveRecord_reply and
    // slot_delete_hub_media do, or the user could neither start nor stop.
    ui->SWidgetRecord->setEnabled(false);

    if (!checked) {
        callService(Service::Rms, "course", "saveOrUpdate", liveState(m_info.ciId, false), this,
                    &Self::slot_CBoxLiveRecordClickedFalse_reply);
    } else if (m_userList->GetAudioInCount() == 0) {
        refuseRecording("没有语音，不可录播！");
    } else {
        callService(Service::Rms, "course", "getRbuIpAndPort", {{"ciId", m_info.ciId}}, this,
                    &Self::slot_getRbuIpAndPort_zb_reply);
    }
}

void ClassroomDialog::stopRecordingFirst()
{
    // A disabled control means that a request is still open, so no second one is sent.
    const bool isAlreadyStopping = !ui->SWidgetRecord->isEnabled();
    if (!isAlreadyStopping)
        on_CBoxLiveRecord_clicked(false);
}

void ClassroomDialog::refuseRecording(const QString& notice)
{
    ui->SWidgetRecord->setCurrentWidget(ui->PageRecord);
    ui->SWidgetRecord->setEnabled(true);
    showNotice(notice);
}

void ClassroomDialog::slot_getRbuIpAndPort_zb_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_getRbuIpAndPort_zb_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, cannotConnect))
        return refuseRecording(*error);

    const QJsonObject body = replyBody(obj);
    // Kept in a member because connectRecording needs the host and port only after the next reply,
    // which brings the stream address.
    m_recordingTarget.host = jsonText(body["rbuIpAddress"]);
    m_recordingTarget.port = jsonInt(body["rbuPort"]);
    callService(Service::Rms, "course", "saveOrUpdate", liveState(m_info.ciId, true), this,
                &Self::slot_CBoxLiveRecord_reply);
}

void ClassroomDialog::slot_CBoxLiveRecord_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_CBoxLiveRecord_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, "传递直播状态失败！"))
        return refuseRecording(*error);
    ui->SWidgetRecord->setEnabled(true);

    // The class may have ended while the service was answering.
    const bool isWanted = givesClass() && ui->PButtonStartStop->isChecked() && !m_departure.isLeaving();
    m_recordingTarget.rtmpAddress = jsonText(replyBody(obj)["rtmp_server"]);
    // isWanted is tested first, so no connection is opened for a class that is over.
    if (isWanted && connectRecording())
        return ui->SWidgetRecord->setCurrentWidget(ui->PageRecording);

    // The service has already noted the room as live, so this has to be taken back. Nothing
    // depends on the reply, hence no handler. The user is told only if the recording was still
    // wanted.
    callService(Service::Rms, "course", "saveOrUpdate", liveState(m_info.ciId, false));
    if (isWanted)
        refuseRecording(cannotConnect);
}

bool ClassroomDialog::connectRecording()
{
    // Captures nothing, so that it can be passed as a plain function pointer; the window comes
    // back through the first argument. It only emits, and slot_record_msg does the work.
    const auto report = [](void* window, record_msg_t message, void*) {
        emit static_cast<ClassroomDialog*>(window)->signal_record_msg(message);
    };
    // Gives up the old recording before a new client is created. If create returns null,
    // m_recording stays empty and the result is false.
    m_recording.reset();
    std::unique_ptr<hub_media> client(hub_media::create(
        m_info.ciId, session().uiId, m_info.mcuIp.toLatin1().constData(), quint16(m_info.mcuPort),
        video_format_720p, false, m_recordingTarget.host.toLatin1().constData(),
        quint16(m_recordingTarget.port), report, this));
    if (client)
        m_recording = std::make_unique<LiveRecording>(std::move(client), this);
    return m_recording != nullptr;
}

void ClassroomDialog::slot_record_msg(int t)
{
    // A message can still arrive after endRecording has dropped the recording.
    if (!m_recording)
        return;
    if (t == record_connected) {
        m_recording->start(m_recordingTarget.rtmpAddress);
        // The service will tell there when it has stored the recording.
        ChatClient::getInstance()->addSession(ChatRoom::Personal);
    } else {
        // Each message other than record_connected ends the recording here, a successful upload as
        // well as a lost connection.
        m_recording.reset();
        ui->SWidgetRecord->setCurrentWidget(ui->PageRecord);
    }
    showNotice(noticeFor(t));
}

void ClassroomDialog::slot_TRecord_timeout()
{
    const bool isRecording = m_recording && m_recording->isRunning() && !ui->SWidgetRecord->isHidden();
    // While SWidget shows another page, such as a shared video, ticks pass without a new picture.
    if (isRecording && ui->SWidget->currentWidget() == ui->SWPageBlackboard)
        m_recording->pushPicture(ui->SWPageBlackboard->GrabBoardPixmap());
}

/// Whatever the service says, the lesson that was recorded is kept.
void ClassroomDialog::slot_CBoxLiveRecordClickedFalse_reply(const QJsonObject& obj)
{
    constexpr char origin[] = "ClassroomDialog::slot_CBoxLiveRecordClickedFalse_reply:";
    qDebug().nospace() << origin << "obj= " << forLog(obj);
    if (replyError(obj))
        qDebug().nospace() << origin << (obj.isEmpty() ? "调停止录播接口失败" : "停止录播接口回调为空");
    if (m_recording && !m_recording->isWorthStoring())
        qDebug().nospace() << origin << "录像时长小于1分钟，不做存储";

    ui->PButtonStartStop->setEnabled(true);
    slot_delete_hub_media();
}

// The order matters: endRecording uploads and brings PageRecord back, so by the time
// continueAfterRecording runs, IsPageRecording is false and the control can be used again.
void ClassroomDialog::slot_delete_hub_media()
{
    qDebug() << "ClassroomDialog::slot_delete_hub_media";
    endRecording();
    ui->SWidgetRecord->setEnabled(true);
    continueAfterRecording();
}

void ClassroomDialog::endRecording()
{
    // The upload has to be started before the reset below gives the object up. A recording not
    // worth storing is dropped without one.
    if (m_recording && m_recording->isWorthStoring()) {
        m_recording->upload(recordingNotice(m_info.ciName, QDateTime::currentDateTime(), session().uiId,
                                            session().niId, m_info.ciId));
    }
    m_recording.reset();
    // Cleared so that a later start cannot pick up this recording's server or stream address.
    m_recordingTarget = {};
    ui->SWidgetRecord->setCurrentWidget(ui->PageRecord);
}
