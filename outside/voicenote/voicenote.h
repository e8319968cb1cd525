#pragma once

// voicenote records voice messages into ".kw" files and plays them (the format is in docs/media.md).
// Recorders and players belong to their creator, who releases them with delete.

/// Hears how far a voice message has played. Called on the player's thread, never after its deletion.
class notify_progress2ui
{
public:
    virtual ~notify_progress2ui() = default;
    /// Both in milliseconds; `current` equals `total` once, at the end.
    virtual void notify_progress(unsigned current, unsigned total) = 0;
};

/// Records the default microphone from its creation on. Deleting it completes the file.
class libvoicenote_record
{
public:
    /// `path` is in the local 8-bit code page. Null without a microphone, or when the file cannot be written.
    static libvoicenote_record* create(const char* path, unsigned short mode);

    virtual ~libvoicenote_record() = default;
};

/// Plays one voice file on the default speaker.
class libvoicenote_play
{
public:
    enum PauseCommand { Pause = 1, Resume = 2 };

    /// `path` is in GB2312. Null when the file is not a voice file.
    static libvoicenote_play* create(notify_progress2ui* observer, const char* path, int mode);

    virtual ~libvoicenote_play() = default;
    /// Plays from the beginning.
    virtual void play() = 0;
    /// Takes a PauseCommand; 0 when it was understood.
    virtual int pause(int command) = 0;
    virtual void seek(int percent) = 0;
    virtual void stop() = 0;
};
