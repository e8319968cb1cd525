#pragma once

// devprobe lists and tries out cameras, microphones and speakers.
//
// Every object belongs to its creator, who releases it with delete. Callbacks come on a capture thread of the
// library, and none comes once the destructor has returned. `create` gives null when the media back end
// cannot be loaded. An object's device list is the one found when it was created.

/// An RGB888 frame whose rows are aligned to four bytes; valid during the call only.
using video_test_callback = void (*)(void* user, unsigned char* rgb, int w, int h);

/// The loudness of the last moment, from 0 to 65535.
using audio_test_callback = void (*)(void* user, unsigned short vol);

class video_test
{
public:
    /// The callback may be null when only the names are wanted.
    static video_test* create(video_test_callback callback, void* user);

    virtual ~video_test() = default;
    virtual int count() = 0;
    /// Writes the device's name as NUL-terminated UTF-8, cut to fit.
    virtual void name(int index, char* buffer, int size) = 0;
    /// 0 when the device is open.
    virtual int open(int index) = 0;
    virtual void start() = 0;
};

class audio_test
{
public:
    static audio_test* create(audio_test_callback callback, void* user);

    virtual ~audio_test() = default;
    virtual int count() = 0;
    virtual void name(int index, char* buffer, int size) = 0;
    /// 0 when the device is open.
    virtual int open(int index) = 0;
    virtual void start() = 0;
};

class audio_playout_test
{
public:
    static audio_playout_test* create();

    virtual ~audio_playout_test() = default;
    virtual int count() = 0;
    virtual void name(int index, char* buffer, int size) = 0;
};
