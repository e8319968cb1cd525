/*
 * Wraps the voice library's player, keeps its own record of the play state, and turns the
 * library's progress callback into Qt signals.
 */
#include "chat/voice/VoiceKWPlayer.h"

#include <QTextCodec>

VoiceKWPlayer::VoiceKWPlayer(const QString& voiceFile)
{
    const QByteArray path = QTextCodec::codecForName("GB2312")->fromUnicode(voiceFile);
    m_player.reset(libvoicenote_play::create(this, path.constData(), 0));
}

VoiceKWPlayer::~VoiceKWPlayer() = default;

void VoiceKWPlayer::play()
{
    // Without a library player the state also stays Stopped.
    if (!m_player)
        return;
    m_player->play();
    m_playState = PLAY_STATE::Playing;
}

void VoiceKWPlayer::pause()
{
    if (!m_player)
        return;
    m_player->pause(libvoicenote_play::Pause);
    m_playState = PLAY_STATE::Paused;
}

void VoiceKWPlayer::resume()
{
    if (!m_player)
        return;
    m_player->pause(libvoicenote_play::Resume);
    m_playState = PLAY_STATE::Playing;
}

void VoiceKWPlayer::stop()
{
    if (!m_player)
        return;
    m_player->stop();
    m_playState = PLAY_STATE::Stopped;
}

void VoiceKWPlayer::forceStop()
{
    emit signal_force_stop();
}

void VoiceKWPlayer::notify_progress(unsigned current, unsigned total)
{
    // Dropping these keeps `current` within 0 to `total`, so equality below marks the end.
    if (total == 0 || current > total)
        return;
    // Runs later, so it copies the numbers. The state is Stopped before the end is announced, and
    // that signal comes last because its listener may give the player up.
    const auto report = [this, current, total] {
        emit signal_progress(static_cast<int>(current), static_cast<int>(total));
        if (current == total) {
            m_playState = PLAY_STATE::Stopped;
            emit signal_play_finished();
        }
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}
