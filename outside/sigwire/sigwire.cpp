/*
 * Puts the public operations on top of a `Session`. `create` builds a `Client` only for an
 * observer and a usable address. Most operations check what they can locally, queue a request on
 * the session and return, so their result says nothing of the server's answer, which reaches the
 * observer later. Pushed pictures and sound bypass the requests and go to the video and sound
 * lanes.
 */
#include "sigwire/sigwire.h"

#include "sigwire/Media.h"
#include "sigwire/Session.h"
#include "wirekit/ClassProtocol.h"

#include <QAbstractEventDispatcher>

using wirekit::classroom::Request;

namespace sigwire {
namespace {

/// More than this in one call is no piece of a running sound.
constexpr qint64 maxAudioBytes = 4 * 1024 * 1024;

/// Checks the arguments of the operations and turns them into requests.
class Client final : public Sigwire
{
public:
    Client(qv8mcu2ui* observer, uint userId, uint roomId, const wirekit::ServerAddress& server)
        : m_userId(userId), m_session(observer, userId, roomId, server)
    {
        const auto enter = [this] { m_session.enter(m_selectedDevices); };
        // Without an event dispatcher in this thread the timer could not fire, so the room is
        // entered at once, with no devices yet; later selections follow as `SetDevices` requests.
        if (QAbstractEventDispatcher::instance())
            QTimer::singleShot(0, &m_ownerContext, enter);
        else
            enter();
    }

    int select_device(int kind, int index) override
    {
        if (!isDevice(kind))
            return Failed;
        const bool present = m_session.devices().select(Media(kind), index);
        // With Camera1 and Microphone selected the set is 3; if Camera1 is then selected with an
        // index that is not present, it falls to 2. The room is told of the new set in both cases.
        m_selectedDevices = present ? m_selectedDevices | kind : m_selectedDevices & ~kind;
        m_session.request({Request::SetDevices, {m_selectedDevices}});
        return present ? Ok : Failed;
    }

    int select_speaker(int index) override { return m_session.devices().selectSpeaker(index) ? Ok : Failed; }

    int open_media(const user_media_t* um) override { return requestFor(Request::OpenMedia, um, isDevice); }
    int close_media(const user_media_t* um) override { return requestFor(Request::CloseMedia, um, isDevice); }
    int pull_stream(const user_media_t* um) override { return requestFor(Request::Pull, um, isVideo); }
    int stop_stream(const user_media_t* um) override { return requestFor(Request::StopPull, um, isVideo); }

    // The session discards waiting pictures on opening for devices only, not for a share. Old ones
    // therefore go here, before the request, and those pushed from now on can wait until the room
    // opens the share.
    int start_share() override
    {
        if (!m_session.isClassRunning())
            return Failed;
        m_session.video().discard(Share); // The last picture of an earlier share.
        return m_session.request({Request::OpenMedia, {qint32(m_userId), Share}});
    }

    int stop_share() override { return m_session.request({Request::CloseMedia, {qint32(m_userId), Share}}); }

    int start_class(int scene) override { return m_session.request({Request::StartClass, {scene}}); }
    int stop_class(unsigned) override { return m_session.request(Request::StopClass); }
    int start_tag() override { return m_session.request(Request::StartTag); }
    int stop_tag(unsigned uid) override { return m_session.request({Request::StopTag, {qint32(uid)}}); }
    int get_classing_user() override { return m_session.request(Request::GetGiver); }
    int get_scene() override { return m_session.request(Request::GetScene); }
    int get_video_mode() override { return m_session.request(Request::GetVideoMode); }
    int logout() override { return m_session.leave(); }

    int p2p(unsigned receiver, const char* text, unsigned length) override
    {
        return m_session.request({Request::SendTo, {qint32(receiver)}, QByteArray(text, length)});
    }

    int p2all(const char* text, unsigned length) override
    {
        return m_session.request({Request::SendAll, {}, QByteArray(text, length)});
    }

    int set_scene(int scene) override
    {
        return isScene(scene) ? m_session.request({Request::SetScene, {scene}}) : Failed;
    }

    int set_video_mode(int mode, int count, const user_media_t* um) override
    {
        // The mode is the number of its media, so 0 needs no list. Mode 2 sends four numbers: uid,
        // media, uid, media.
        if (mode != count || count < 0 || count > maxVideoModeSize || (count > 0 && !um))
            return Failed;
        QVector<qint32> pairs;
        for (int i = 0; i < count; ++i)
            pairs << um[i].uid << um[i].media;
        return m_session.request({Request::SetVideoMode, pairs});
    }

    int push_share_frame(const uint8_t* rgb, int width, int height, int bytesPerLine) override
    {
        // The order matters: `isFrameSize` limits the width to 4096 * 4096, so `width * 3` fits an
        // int. Longer rows are fine, as with padding.
        if (!rgb || !VideoLane::isFrameSize({width, height}) || bytesPerLine < width * 3)
            return Failed;
        // This QImage only wraps the caller's pixels; `send` copies them before it returns.
        m_session.video().send(Share, QImage(rgb, width, height, bytesPerLine, QImage::Format_RGB888));
        return Ok;
    }

    int push_share_audio(const uint8_t* pcm, int samples, int channels, int rate) override
    {
        // 480 samples in 2 channels make 480 * 2 * 2 = 1920 bytes. The limit is checked before the
        // copy is made.
        const qint64 size = qint64(samples) * channels * qint64(sizeof(qint16));
        if (!pcm || size <= 0 || size > maxAudioBytes)
            return Failed;
        const QByteArray copy(reinterpret_cast<const char*>(pcm), size);
        return m_session.sound().send(Share, copy, channels, rate) ? Ok : Failed;
    }

private:
    // `fits` takes single media, not sets: Share (4) can be pulled but not opened this way, and 3,
    // Camera1 with Microphone, passes neither check. A null `um` fails.
    int requestFor(Request request, const user_media_t* um, bool (*fits)(int media))
    {
        return um && fits(um->media) ? m_session.request({request, {qint32(um->uid), um->media}}) : Failed;
    }

    const uint m_userId;
    int m_selectedDevices = 0;
    Session m_session;
    // Declared last and so destroyed first: an entry still waiting for the event loop is cancelled
    // before `m_session` goes.
    QObject m_ownerContext;
};

} // namespace
} // namespace sigwire

Sigwire* Sigwire::create(qv8mcu2ui* observer, unsigned userId, unsigned roomId, const char* address,
                         unsigned short port)
{
    const auto server = wirekit::ServerAddress::from(address, port);
    return observer && server ? new sigwire::Client(observer, userId, roomId, *server) : nullptr;
}

// Ends the session and its three threads through the destructors. Null is allowed, as delete
// ignores it.
void Sigwire::destory(Sigwire* client)
{
    delete client;
}
