// Recording and sending a voice message.
#include "chat/panel/CourseChatDialog.h"

#include "chat/ChatFiles.h"
#include "chat/messages/ChatMsgContentWidget.h"
#include "chat/panel/CourseChatForm.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/UploadZk.h"
#include "foundation/widgets/Notices.h"
#include "voicenote/voicenote.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int MaxVoiceSeconds = 300;
constexpr int TickMs = 1000;
/// Lets a voice that was playing die away, so that it is not recorded.
constexpr int SilenceBeforeRecordingMs = 300;
constexpr int NoSpeakerNoticeMs = 5000;
} // namespace

void CourseChatDialog::on_PButtonVoice_clicked()
{
    qDebug("CourseChatDialog::on_PButtonVoice_clicked");
    if (refusedByBan() || m_recording != Recording::Idle)
        return;
    if (!hasAudioOutputDevice())
        return showNotice("未检测到音频输出设备！", NoSpeakerNoticeMs);

    slot_voice_stop();
    emit signal_btn_disenable(false);
    m_recording = Recording::Starting;
    QTimer::singleShot(SilenceBeforeRecordingMs, this, &CourseChatDialog::startRecording);
}

void CourseChatDialog::startRecording()
{
    if (m_recording != Recording::Starting)
        return;
    const QString now = QDateTime::currentDateTime().toString("yyyyMMddhhmmss");
    m_voiceFilePath = uploadTempFile("rec_voice_" + now + ".kw");
    m_recorder.reset(libvoicenote_record::create(m_voiceFilePath.toLocal8Bit().constData(), 0));
    if (!m_recorder) {
        on_pbVoiceExit_clicked();
        return showNotice("没有检查到麦克风!");
    }

    m_recording = Recording::Running;
    ui->widgetVoiceChat->show();
    m_voiceTimer->start(TickMs);
}

void CourseChatDialog::timerClock_timeout()
{
    ui->labelDuration->setText(QStringLiteral("%1秒").arg(++m_voiceSeconds));
    if (m_voiceSeconds >= MaxVoiceSeconds)
        on_pbVoiceSend_clicked();
}

void CourseChatDialog::on_pbVoiceSend_clicked()
{
    qDebug("CourseChatDialog::on_pbVoiceSend_clicked");
    m_recorder.reset();
    m_voiceTimer->stop();
    if (m_voiceSeconds == 0) {
        on_pbVoiceExit_clicked();
        return showNotice("发送语音不能小于1秒!");
    }

    m_recording = Recording::Finished;
    ui->labelDuration->clear();
    dropVoiceUpload();
    m_voiceUpload = new UploadZk(currentRoomId(), m_voiceFilePath, this, ChatUploadTimeoutMs);
    connect(m_voiceUpload, &UploadZk::signal_UploadComplete, this,
            &CourseChatDialog::slot_UploadVoiceCompleted);
}

void CourseChatDialog::slot_UploadVoiceCompleted(UploadZk* zk, bool ret)
{
    qDebug("CourseChatDialog::slot_UploadVoiceCompleted");
    // In both cases the strip stays, and "发送" tries again.
    if (!ret)
        return showNotice("发送语音失败!");
    if (refusedByBan())
        return;

    QJsonObject msg = newMessage(ChatType::Voice, QFileInfo(zk->m_UploadFileName).fileName());
    msg["voiceSeconds"] = QString::number(m_voiceSeconds);
    sendChatMsg(msg);
    on_pbVoiceExit_clicked();
}

void CourseChatDialog::on_pbVoiceExit_clicked()
{
    qDebug("CourseChatDialog::on_pbVoiceExit_clicked");
    m_recorder.reset();
    m_voiceTimer->stop();
    dropVoiceUpload();
    m_recording = Recording::Idle;
    m_voiceSeconds = 0;

    ui->widgetVoiceChat->hide();
    ui->labelDuration->clear();
    emit signal_btn_disenable(true);
}

/// An upload that has timed out can still succeed, and must not send a message after a retry or "取消".
void CourseChatDialog::dropVoiceUpload()
{
    if (!m_voiceUpload)
        return;
    m_voiceUpload->disconnect(this);
    m_voiceUpload->deleteLater();
    m_voiceUpload.clear();
}

void CourseChatDialog::slot_voice_stop()
{
    qDebug("CourseChatDialog::slot_voice_stop");
    const QList<ChatMsgContentWidget*> playing = m_voiceRows.keys(session().playingVoiceKey);
    for (ChatMsgContentWidget* voice : playing)
        voice->StopVoiceControl();
    session().playingVoiceKey.clear();
}
