#pragma once

// clip_player plays an audio or video file, local or behind an http(s) address, in real time.

/// Receives what a player plays. Called on the player's thread, never after the player's deletion; buffers
/// are valid during the call only.
class _video_play
{
public:
    virtual ~_video_play() = default;
    /// In seconds. `curr >= total` comes once, at the end; at once (0, 0) for a file that cannot be read.
    virtual void progress(unsigned curr, unsigned total) = 0;
    /// The width is always a multiple of four, so the rows are both packed and aligned.
    virtual void videoFrame(const void* rgb24, unsigned width, unsigned height) = 0;
    /// The loudness of the sound that follows, from 0 to 65535.
    virtual void voiceEnergy(unsigned short energy) = 0;
    /// Interleaved signed 16-bit sound; `samples` counts one channel.
    virtual void voiceData(const unsigned char* pcm, int samples, int channels, int freq) = 0;
};

/// Belongs to its creator, who releases it with delete; that is prompt even while a download stalls.
class clip_player
{
public:
    /// `source` is a path or an http(s) address in UTF-8; `speakerIndex` counts as devprobe lists, and an
    /// unknown one means the default speaker. Null only when the media back end cannot be loaded.
    static clip_player* create(const char* source, _video_play* observer, int speakerIndex);

    virtual ~clip_player() = default;
    /// Plays from the beginning, on without sound when there is no speaker.
    virtual void start() = 0;
    virtual void pause(bool paused) = 0;
    /// Moves to `percent` (0 to 100) of the length. A paused player stays paused.
    virtual void seek(int percent) = 0;
    virtual void stop() = 0;
};
