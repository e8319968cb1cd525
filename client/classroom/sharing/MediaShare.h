// The audio or video file that the own user shares with the class, and the player that plays it.
#pragma once

#include "clip_player/clip_player.h"

#include <QString>

#include <memory>

/// A file as the cloud disk hands it over.
struct SharedFile {
    int type = -1; ///< a ResourceType
    QString address;
    QString name;

    bool isVideo() const;
};

/// A share lasts from `begin` to `end` and outlives its players: when a file has ended or failed, its last
/// picture stays shared and it can be played again. GUI thread only, except for `playerNumber`.
class MediaShare
{
public:
    void begin(const SharedFile& file);
    void end();
    bool isOn() const { return m_isOn; }
    const SharedFile& file() const { return m_file; }

    /// Replaces the player by a new one, which goes to `resumePercent` once it has loaded the file.
    /// False when the file cannot be played at all.
    bool startPlayer(_video_play* observer, int speakerIndex, int resumePercent);
    void dropPlayer();
    bool hasPlayer() const { return m_player != nullptr; }
    /// Tells the reports of the present player from those of earlier ones that are still queued.
    /// It does not change while a player exists, so that player's thread may read it.
    int playerNumber() const { return m_playerNumber; }

    /// From a player's start to its first progress.
    bool isLoading() const { return m_isLoading; }
    /// To be called at each progress. True when it was the first and the player was sent to its resume
    /// position.
    bool resumeAfterLoading();
    void pause();
    void seek(int percent);

private:
    SharedFile m_file;
    bool m_isOn = false;
    std::unique_ptr<clip_player> m_player;
    int m_playerNumber = 0;
    bool m_isLoading = false;
    int m_resumePercent = 0;
};

/// Position and length, both in seconds, as in "00:01:05/01:30:00".
QString playTimeText(unsigned position, unsigned length);
