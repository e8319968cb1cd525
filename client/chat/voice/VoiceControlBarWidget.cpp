/*
 * Plays the voice of one message. init finds the file or starts its download; the first click
 * after that creates the player, and togglePlayback then acts on the player's state. The player's
 * signals come back to the slots here, which move the slider and drop the player at the end. Bars
 * share only the session's `playingVoiceKey`, through which a starting bar learns that another
 * voice has to be stopped first.
 */
#include "chat/voice/VoiceControlBarWidget.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "chat/voice/VoiceControlBarForm.h"
#include "chat/voice/VoiceKWPlayer.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int ClickLockMs = 1000;
constexpr int SwitchVoiceMs = 500;

// Seconds are not padded: 65 gives 1'5".
QString durationText(int seconds)
{
    return QStringLiteral("%1'%2\"").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

using ButtonLook = VoiceControlBarForm::ButtonLook;

VoiceControlBarWidget::VoiceControlBarWidget(QWidget* parent)
    : QWidget(parent), m_clickTimer(this), ui(std::make_unique<VoiceControlBarForm>(this))
{
    // The timer repeats by itself; slot_IntervalClick_timeout stops it at the first timeout, which
    // ends the lock.
    m_clickTimer.setInterval(ClickLockMs);
    connect(&m_clickTimer, &QTimer::timeout, this, &VoiceControlBarWidget::slot_IntervalClick_timeout);
    connect(ui->pushButtonPlayControl, &QPushButton::clicked, this,
            &VoiceControlBarWidget::on_pushButtonPlayControl_clicked);
    ui->horizontalSlider->installEventFilter(this);
}

VoiceControlBarWidget::~VoiceControlBarWidget()
{
    ui->horizontalSlider->removeEventFilter(this);
}

void VoiceControlBarWidget::init(const QJsonObject& msg, bool readState, const QString& voiceKey)
{
    m_voiceMsg = msg;
    m_voiceKey = voiceKey;

    const int roomId = envelope::number(msg, "roomId");
    const int senderId = envelope::number(msg, "sendUserId");
    const QString file = chatFilePath(roomId, senderId, envelope::content(msg));
    // Until `m_voiceFile` is set, here or by the finished download, clicks have no effect beyond
    // starting the lock.
    if (QFileInfo(file).isFile()) {
        m_voiceFile = file;
    } else {
        connect(new DownloadZk(roomId, senderId, file, this), &DownloadZk::signal_DownloadComplete, this,
                &VoiceControlBarWidget::slot_dh_DownloadComplete);
    }

    // A missing or negative length must not show as a negative time, so it is raised to 0.
    ui->labelDuration->setText(durationText(qMax(envelope::number(msg, "voiceSeconds"), 0)));
    if (readState)
        ui->labelReadFlag->hide();
}

void VoiceControlBarWidget::slot_dh_DownloadComplete(DownloadZk* dh, bool bl)
{
    if (!bl)
        return; // After a time-out the file can still come.
    m_voiceFile = dh->m_DownloadFileName;
    dh->deleteLater();
}

void VoiceControlBarWidget::on_pushButtonPlayControl_clicked()
{
    if (m_clickTimer.isActive())
        return;
    m_clickTimer.start();
    if (m_voiceFile.isEmpty())
        return;

    const bool hadPlayer = m_voicePlayer != nullptr;
    if (!hadPlayer)
        createPlayer();
    // stopOtherVoice stands first because it must run even for a new player. Only a player that
    // already existed waits after another voice was stopped; a new one starts at once.
    if (!stopOtherVoice() || !hadPlayer)
        return togglePlayback();

    // The click lock, 1000 ms, outlasts this wait of 500 ms, so no second click can toggle in
    // between. With `this` as context, the call is dropped if the bar is deleted first.
    QTimer::singleShot(SwitchVoiceMs, this, [this] {
        // A recording, or yet another voice, may have started in the meantime.
        if (m_voicePlayer && ui->pushButtonPlayControl->isEnabled()) {
            stopOtherVoice();
            togglePlayback();
        }
    });
}

void VoiceControlBarWidget::createPlayer()
{
    // Replaces and destroys a former player, so the connections have to be made anew for each one.
    m_voicePlayer = std::make_unique<VoiceKWPlayer>(m_voiceFile);
    const VoiceKWPlayer* player = m_voicePlayer.get();
    connect(player, &VoiceKWPlayer::signal_progress, this, &VoiceControlBarWidget::slot_progress);
    connect(player, &VoiceKWPlayer::signal_play_finished, this, &VoiceControlBarWidget::slot_play_finished);
    connect(player, &VoiceKWPlayer::signal_force_stop, this, &VoiceControlBarWidget::slot_force_stop);
}

bool VoiceControlBarWidget::stopOtherVoice()
{
    const QString& playing = session().playingVoiceKey;
    if (playing.isEmpty() || playing == m_voiceKey)
        return false;
    // The request travels through the bar's own player and slot_force_stop to signal_play_stop, so
    // a player must exist before this is called.
    m_voicePlayer->forceStop();
    return true;
}

void VoiceControlBarWidget::togglePlayback()
{
    switch (m_voicePlayer->playState()) {
    case VoiceKWPlayer::PLAY_STATE::Playing:
        ui->setButtonLook(ButtonLook::Play);
        m_voicePlayer->pause();
        break;
    case VoiceKWPlayer::PLAY_STATE::Paused:
        ui->setButtonLook(ButtonLook::Pause);
        m_voicePlayer->resume();
        break;
    case VoiceKWPlayer::PLAY_STATE::Stopped:
        markHeard();
        ui->horizontalSlider->setValue(0);
        ui->setButtonLook(ButtonLook::Pause);
        m_voicePlayer->play();
        // Set only at a start from the beginning. Pausing leaves it in place, so a paused voice
        // still counts as playing and is stopped when another bar starts.
        session().playingVoiceKey = m_voiceKey;
        break;
    }
}

void VoiceControlBarWidget::markHeard()
{
    // The flag doubles as the memory that the message was reported, so that happens once.
    // isHidden() is true only after an explicit hide, not merely because the bar is off screen.
    if (ui->labelReadFlag->isHidden())
        return;
    ChatClient::getInstance()->setChatMsgRecordReadState(envelope::number(m_voiceMsg, "roomId"),
                                                         envelope::number(m_voiceMsg, "sendUserId"),
                                                         envelope::uuid(m_voiceMsg), true);
    ui->labelReadFlag->hide();
}

void VoiceControlBarWidget::StopVoice()
{
    // Happens when the voice has ended by itself: slot_play_finished dropped the player but left
    // the key, which would make other bars go on asking for a stop.
    if (!m_voicePlayer) {
        qDebug("VoiceControlBarWidget::StopVoice() m_voicePlayer == nullptr");
        session().playingVoiceKey.clear();
        return;
    }
    m_voicePlayer->stop();
    ui->horizontalSlider->setValue(0);
    ui->setButtonLook(ButtonLook::Idle);
    // A fresh player drops the reports of the old one that are still on their way.
    createPlayer();
}

void VoiceControlBarWidget::slot_progress(int curr, int total)
{
    // The product is taken in 64 bits, since a long voice could overflow an int. With a maximum of
    // 99, 30 of 120 gives 24.
    if (total > 0)
        ui->horizontalSlider->setValue(
            static_cast<int>(qint64(curr) * ui->horizontalSlider->maximum() / total));
}

void VoiceControlBarWidget::slot_play_finished()
{
    // Disconnected first, so nothing more arrives from a player the bar has let go. The pointer is
    // then null, and the next click creates a new player.
    m_voicePlayer->disconnect(this);
    m_voicePlayer.release()->deleteLater(); // It is the one calling.
    ui->setButtonLook(ButtonLook::Play);
}

void VoiceControlBarWidget::slot_force_stop()
{
    emit signal_play_stop();
}

void VoiceControlBarWidget::slot_IntervalClick_timeout()
{
    m_clickTimer.stop();
}

void VoiceControlBarWidget::slot_Bar_disenable(bool bState)
{
    // The button's state is also what the delayed start in on_pushButtonPlayControl_clicked
    // checks, so disabling the bar during the wait cancels that start.
    ui->pushButtonPlayControl->setEnabled(bState);
    ui->widgetSlider->setEnabled(bState);
    ui->horizontalSlider->setEnabled(bState);
}

// A filter runs before the slider handles the event. The wheel therefore finds it already
// disabled, and a press enables it in time to be handled itself.
bool VoiceControlBarWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Scrolling through the messages must not move a slider that comes under the pointer.
    if (event->type() == QEvent::Wheel)
        ui->horizontalSlider->setEnabled(false);
    else if (event->type() == QEvent::MouseButtonPress)
        ui->horizontalSlider->setEnabled(true);
    return QWidget::eventFilter(watched, event);
}
