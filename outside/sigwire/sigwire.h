// The client of a classroom's signalling and media server. docs/relays.md has the rules of a room.
#pragma once

#include <cstdint>

/// One medium of one user. In the room's lists and in `user_enter_room`, `media` is a set of bits.
struct user_media_t {
    uint32_t uid;
    int32_t media;
};

namespace sigwire {

enum Media : int32_t { Camera1 = 1, Microphone = 2, Share = 4, Camera2 = 8 };
enum Scene : int { Tutoring = 1, Teaching = 2 };
enum ConnectionState : int { ConnectionFailed = 0, Connected = 1 };
enum ClassState : int { NoClass = 0, ClassRunning = 1 };

/// The codes of results and acknowledgements.
enum Code : int { Ok = 0, Failed = -1, NoClassRunning = 1, NotAllowed = 2, AlreadyTaken = 3 };

/// How many media a video mode holds at most.
constexpr int maxVideoModeSize = 4;

} // namespace sigwire

/// Hears from a `Sigwire`, on the library's threads: frames come on another thread than everything else.
/// Pointers are valid during the call only. `ss_` calls tell what somebody else did; `_ack` calls answer the
/// own requests. The `reserved_` calls are never made.
class qv8mcu2ui
{
public:
    virtual ~qv8mcu2ui() = default;

    /// Everybody hears of a medium that opens or closes, its owner too. Media that end because the class
    /// stops are not reported one by one.
    virtual void new_media_coming(const user_media_t* um) = 0;
    virtual void close_media(const user_media_t* um) = 0;
    /// Somebody else entered; `um->media` is the set of the devices they have selected.
    virtual void user_enter_room(const user_media_t* um) = 0;
    virtual void user_leave_room(unsigned uid) = 0;
    virtual void disconnect_from_mcu() = 0;
    virtual void reserved_6(uint32_t) {}
    /// The others who were there first, each with the set of their devices.
    virtual void room_user_list(int count, const user_media_t* users) = 0;
    virtual void connect2mcu_state(int state) = 0;
    /// One RGB888 frame of a pulled medium, in rows of exactly `width * 3` bytes.
    virtual void video_data(int width, int height, const uint8_t* rgb, uint32_t uid, int media) = 0;
    /// The users who had media open on entering, each with the set of them.
    virtual void room_media_list(int count, const user_media_t* media) = 0;
    virtual void reserved_11(uint32_t) {}
    virtual void reserved_12() {}
    virtual void ss_start_class(int uid, int scene) = 0;
    virtual void start_class_ack(int code) = 0;
    virtual void ss_stop_class(int uid) = 0;
    virtual void stop_class_ack(int code) = 0;
    /// Comes once, unasked, right after the connection is up.
    virtual void get_class_state_ack(int state, int scene) = 0;
    virtual void ss_start_tag(int uid) = 0;
    virtual void start_tag_ack(int code) = 0;
    virtual void ss_stop_tag(unsigned uid) = 0;
    virtual void stop_tag_ack(int code) = 0;
    /// The holder of the speaking right, if any, for somebody who enters a running class.
    virtual void get_tag_users_ack(int code, int cnt, uint32_t* uids) = 0;
    virtual void p2p_msg(unsigned src, const char* data, unsigned len) = 0;
    virtual void p2all_msg(unsigned src, const char* data, unsigned len) = 0;
    virtual void get_classing_user_ack(int code, int uid) = 0;
    virtual void reserved_26(uint32_t, uint32_t, uint32_t) {}
    virtual void p2all_msg_ack(unsigned src, const char* con, unsigned len) = 0;
    virtual void reserved_28(uint32_t, uint32_t) {}
    virtual void ss_set_scene(int scene) = 0;
    virtual void set_scene_ack(int code) = 0;
    virtual void get_scene_ack(int scene) = 0;
    virtual void ss_set_video_mode(int mode, int cnt, user_media_t* um) = 0;
    virtual void set_video_mode_ack(int code) = 0;
    virtual void get_video_mode_ack(int mode, int cnt, user_media_t* um) = 0;
    virtual void reserved_35(uint32_t) {}
    virtual void send_logout_ack() = 0;
};

/// One user in one room. No operation waits for the server: a result of 0 means that the request is on its
/// way, -1 that it is senseless or the connection is gone. Buffers stay the caller's. The two `push_`
/// operations may be called on any thread, the others on the thread that called `create`.
class Sigwire
{
public:
    /// Null when the address cannot be a server's. The room is entered when the calling thread returns to its
    /// event loop, so the devices selected right after this call are announced with the entry.
    static Sigwire* create(qv8mcu2ui* observer, unsigned userId, unsigned roomId, const char* address,
                           unsigned short port);
    /// Once this has returned the observer is not called again. Not to be called from inside the observer.
    static void destory(Sigwire* client);

    /// `kind` is Camera1, Camera2 or Microphone. Only a selected device can be opened.
    virtual int select_device(int kind, int index) = 0;
    /// Opens a camera or microphone while a class runs: the own, or anybody's for the giver of the class.
    virtual int open_media(const user_media_t* um) = 0;
    virtual int close_media(const user_media_t* um) = 0;
    /// Fails until the start of a class has been reported or acknowledged.
    virtual int start_share() = 0;
    virtual int stop_share() = 0;
    /// Asks for the frames of a camera or share, the own ones too. Sound needs no pulling.
    virtual int pull_stream(const user_media_t* um) = 0;
    virtual int stop_stream(const user_media_t* um) = 0;
    virtual int select_speaker(int index) = 0;
    virtual int start_class(int scene) = 0;
    virtual int stop_class(unsigned ownUserId) = 0;
    /// Takes the speaking right.
    virtual int start_tag() = 0;
    virtual int stop_tag(unsigned uid) = 0;
    virtual int p2p(unsigned receiver, const char* text, unsigned length) = 0;
    /// To everybody else; the sender gets the text back in `p2all_msg_ack`.
    virtual int p2all(const char* text, unsigned length) = 0;
    virtual int get_classing_user() = 0;
    virtual int set_scene(int scene) = 0;
    virtual int get_scene() = 0;
    virtual int set_video_mode(int mode, int count, const user_media_t* um) = 0;
    virtual int get_video_mode() = 0;
    /// One RGB888 picture of the share. It replaces a picture that has not gone out yet.
    virtual int push_share_frame(const uint8_t* rgb, int width, int height, int bytesPerLine) = 0;
    /// Interleaved 16-bit PCM; `samples` counts the samples of one channel.
    virtual int push_share_audio(const uint8_t* pcm, int samples, int channels, int rate) = 0;
    virtual int logout() = 0;

protected:
    virtual ~Sigwire() = default;
};
