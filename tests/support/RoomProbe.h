// A bare participant of a classroom: a signalling client whose observer writes down what it hears.
#pragma once

#include "sigwire/sigwire.h"
#include "support/CallLog.h"

#include <QImage>

#include <atomic>

/// A line is the operation's name and its arguments, as in "ss_start_class 101 2" or "room_user_list 101:3".
class RoomProbe final : public qv8mcu2ui, public CallLog
{
public:
    RoomProbe(quint16 port, uint userId, uint roomId)
        : m_userId(userId), m_client(Sigwire::create(this, userId, roomId, "127.0.0.1", port))
    {}
    // Done in the body, while the log and the frame members that the callbacks write to still
    // exist.
    ~RoomProbe() override { destroyClient(); }

    Sigwire* operator->() { return m_client; }
    // The pointer is cleared before the client goes, so a second call, such as the destructor's
    // after one from a test, passes null and not a dead client. Nothing can be sent through the
    // probe afterwards.
    void destroyClient() { Sigwire::destory(std::exchange(m_client, nullptr)); }

    /// Everything heard so far. It asks the room a question, so nothing that was told before is missed.
    QString takeAll()
    {
        const QByteArray mark = "mark";
        // The probe writes to itself: for user 101 the message comes back through `p2p_msg` as the
        // line "p2p_msg 101 mark", behind what the room told before it.
        m_client->p2p(m_userId, mark.constData(), mark.size());
        // Field -2 is the last but one, so the mark's own line is cut off: "user_leave_room 102 |
        // p2p_msg 101 mark" leaves "user_leave_room 102", and the mark alone leaves an empty text.
        return takeUntil(QString("p2p_msg %1 mark").arg(m_userId)).section(" | ", 0, -2);
    }

    QImage lastFrame() const
    {
        // The returned image stays as it is when the next frame replaces the stored one. Before
        // the first frame it is a null image.
        const QMutexLocker lock(&m_frameMutex);
        return m_lastFrame;
    }

    std::atomic<int> frameCount{0};
    /// Runs inside each `video_data`. Set it before the first frame.
    std::function<void()> onFrame;

private:
    static QString records(int count, const user_media_t* um)
    {
        // Each record brings its own leading space, so the text can follow the numbers directly.
        // With a count of 0, `um` is not read.
        QString text;
        for (int i = 0; i < count; ++i)
            text += QString(" %1:%2").arg(um[i].uid).arg(um[i].media);
        return text;
    }

    void note(const char* name, std::initializer_list<qint64> numbers = {}, const QString& rest = {})
    {
        QString line = name;
        for (const qint64 number : numbers)
            line += ' ' + QString::number(number);
        add(line + rest);
    }

    void noteText(const char* name, unsigned src, const char* data, unsigned len)
    {
        note(name, {src}, ' ' + QString::fromUtf8(data, len));
    }

    void video_data(int width, int height, const uint8_t* rgb, uint32_t uid, int media) override
    {
        // The QImage constructor only wraps the caller's buffer, so `copy` is what keeps the
        // pixels past this call. Rows are packed: without the explicit stride Qt would expect them
        // padded to 4 bytes, 16 and not 15 for a width of 5.
        QImage frame = QImage(rgb, width, height, width * 3, QImage::Format_RGB888).copy();
        frame.setText("source", QString("%1:%2").arg(uid).arg(media));
        {
            // The lock ends with this block, so that `onFrame` may call `lastFrame`; the mutex is
            // not recursive.
            const QMutexLocker lock(&m_frameMutex);
            m_lastFrame = frame;
        }
        // Counted after the frame is stored, so whoever sees the count rise finds that frame or a
        // later one.
        ++frameCount;
        if (onFrame)
            onFrame();
    }

    // clang-format off
    void new_media_coming(const user_media_t* um) override { note("new_media_coming", {}, records(1, um)); }
    void close_media(const user_media_t* um) override { note("close_media", {}, records(1, um)); }
    void user_enter_room(const user_media_t* um) override { note("user_enter_room", {}, records(1, um)); }
    void user_leave_room(unsigned uid) override { note("user_leave_room", {uid}); }
    void disconnect_from_mcu() override { note("disconnect_from_mcu"); }
    void room_user_list(int n, const user_media_t* um) override { note("room_user_list", {}, records(n, um)); }
    void connect2mcu_state(int state) override { note("connect2mcu_state", {state}); }
    void room_media_list(int n, const user_media_t* um) override { note("room_media_list", {}, records(n, um)); }
    void ss_start_class(int uid, int scene) override { note("ss_start_class", {uid, scene}); }
    void start_class_ack(int code) override { note("start_class_ack", {code}); }
    void ss_stop_class(int uid) override { note("ss_stop_class", {uid}); }
    void stop_class_ack(int code) override { note("stop_class_ack", {code}); }
    void get_class_state_ack(int state, int scene) override { note("get_class_state_ack", {state, scene}); }
    void ss_start_tag(int uid) override { note("ss_start_tag", {uid}); }
    void start_tag_ack(int code) override { note("start_tag_ack", {code}); }
    void ss_stop_tag(unsigned uid) override { note("ss_stop_tag", {uid}); }
    void stop_tag_ack(int code) override { note("stop_tag_ack", {code}); }
    // Notes only the first id, or 0 without reading an empty list: code 0 with ids 101 and 102
    // gives "get_tag_users_ack 0 2 101".
    void get_tag_users_ack(int code, int n, uint32_t* ids) override { note("get_tag_users_ack", {code, n, n ? ids[0] : 0}); }
    void p2p_msg(unsigned src, const char* s, unsigned n) override { noteText("p2p_msg", src, s, n); }
    void p2all_msg(unsigned src, const char* s, unsigned n) override { noteText("p2all_msg", src, s, n); }
    void get_classing_user_ack(int code, int uid) override { note("get_classing_user_ack", {code, uid}); }
    void p2all_msg_ack(unsigned src, const char* s, unsigned n) override { noteText("p2all_msg_ack", src, s, n); }
    void ss_set_scene(int scene) override { note("ss_set_scene", {scene}); }
    void set_scene_ack(int code) override { note("set_scene_ack", {code}); }
    void get_scene_ack(int scene) override { note("get_scene_ack", {scene}); }
    void ss_set_video_mode(int mode, int n, user_media_t* um) override { note("ss_set_video_mode", {mode}, records(n, um)); }
    void set_video_mode_ack(int code) override { note("set_video_mode_ack", {code}); }
    void get_video_mode_ack(int mode, int n, user_media_t* um) override { note("get_video_mode_ack", {mode}, records(n, um)); }
    void send_logout_ack() override { note("send_logout_ack"); }
    // clang-format on

    mutable QMutex m_frameMutex;
    QImage m_lastFrame;
    const uint m_userId;
    // Declared last, so that the log, the mutex and the id are ready when the constructor hands
    // `this` to `create`.
    Sigwire* m_client;
};
