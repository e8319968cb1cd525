#pragma once

// hub_media has a recording server record a class: the pictures pushed here and the room's sound.

enum record_msg_t {
    record_connected = 0,
    record_connect_failed = 1,
    record_disconnected = 2,
    record_uploaded = 3
};

enum video_format_t { video_format_720p = 1 };

/// Called on a thread of the library, never after the object's deletion. `detail` is always null.
using record_callback = void (*)(void* context, record_msg_t message, void* detail);

/// Belongs to its creator, who releases it with delete. Deleting it without `stop_and_upload` discards the
/// recording.
class hub_media
{
public:
    /// Starts connecting; the callback says how that went. Null without a recording server or a callback.
    static hub_media* create(unsigned roomId, unsigned userId, const char* mcuHost, unsigned short mcuPort,
                             video_format_t format, bool reserved, const char* recordHost,
                             unsigned short recordPort, record_callback callback, void* context);

    virtual ~hub_media() = default;
    virtual void start() = 0;
    /// Where a broadcast would go. This implementation records only.
    virtual void set_rtmp_url(const char* url) = 0;
    /// Shows the JPEG file at `path` (UTF-8) from now on. The file is read before the call returns.
    virtual void push_picture(const char* path) = 0;
    /// Ends the recording and has it filed under "nfrName=…,uiId=…,niId=…,ciId=…" (UTF-8). The object may be
    /// deleted right afterwards, which does not wait for the notice to reach the recorder.
    virtual void stop_and_upload(const char* notice, int length) = 0;
};
