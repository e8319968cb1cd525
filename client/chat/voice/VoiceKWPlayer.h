#pragma once

#include "voicenote/voicenote.h"

#include <QObject>

#include <memory>

/// Plays one voice file. When the file cannot be played every operation does nothing.
/// The library's reports are brought to the GUI thread first, so none arrives after the player is gone.
class VoiceKWPlayer : public QObject, public notify_progress2ui
{
    Q_OBJECT

public:
    enum class PLAY_STATE { Stopped, Playing, Paused };

    explicit VoiceKWPlayer(const QString& voiceFile);
    ~VoiceKWPlayer() override;

    void play();
    void pause();
    void resume();
    void stop();
    PLAY_STATE playState() const { return m_playState; }

    /// Asks whoever listens to stop the voice that is playing now, so that this one can start.
    void forceStop();

    void notify_progress(unsigned current, unsigned total) override;

signals:
    void signal_progress(int curr, int total);
    void signal_play_finished();
    void signal_force_stop();

private:
    PLAY_STATE m_playState = PLAY_STATE::Stopped;
    std::unique_ptr<libvoicenote_play> m_player;
};
