// Plays one sound or video file for the cloud disk's preview, and reports on the GUI thread.
// Deleting it ends the playing; nothing is reported afterwards.
#pragma once

#include "clip_player/clip_player.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <memory>

class PreviewPlayer : public QObject, private _video_play
{
    Q_OBJECT

public:
    explicit PreviewPlayer(const QString& url);

    /// False when there is no player.
    bool start();
    void pause(bool paused) { m_player->pause(paused); }
    void seek(int percent) { m_player->seek(percent); }

signals:
    void signal_progress(int seconds, int totalSeconds);
    void signal_frame(const QImage& frame);

private:
    // On the player's thread.
    void progress(unsigned curr, unsigned total) override;
    void videoFrame(const void* rgb24, unsigned width, unsigned height) override;
    void voiceEnergy(unsigned short) override {}
    void voiceData(const unsigned char*, int, int, int) override {}

    std::atomic_bool m_frameOnItsWay = false; ///< further frames are dropped until it has been shown
    std::unique_ptr<clip_player> m_player;
};
