/*
 * Carries a stay in a room from connecting to its end. `enter`, `request` and `leave` post their
 * work to the signalling thread, where `m_link` is made and used. Events arrive there, change the
 * state in `follow` and then go on to the observer. The entry event brings the ticket with which
 * the video and sound lanes connect, and later events about the own media switch the video lane
 * and the devices.
 */
#include "sigwire/Session.h"

#include "sigwire/Events.h"
#include "sigwire/Media.h"
#include "wirekit/ClassProtocol.h"

using namespace wirekit;
using namespace wirekit::classroom;

namespace sigwire {

Session::Session(qv8mcu2ui* observer, uint userId, uint roomId, const ServerAddress& server)
    : m_observer(observer), m_userId(userId), m_roomId(roomId), m_server(server), m_video(observer, userId),
      m_sound(userId, [this](const Sound& sound) { m_devices.play(sound); })
{
    m_thread.post([this] {
        m_link = new Link(Lane::Signalling, m_thread.home());
        QObject::connect(m_link, &Link::received, m_link, [this](const Packet& event) { onEvent(event); });
        QObject::connect(m_link, &Link::closed, m_link, [this] { onClosed(); });
    });
}

/// All three threads end before anything that they use does.
Session::~Session()
{
    m_thread.stop();
    m_video.stop();
    // Members are destroyed in reverse order, so `m_devices` goes before `m_sound`, whose thread
    // calls `m_devices.play`. Without this stop a sound could reach destroyed devices.
    m_sound.stop();
}

void Session::enter(int devices)
{
    const QUrl url = Endpoint{Lane::Signalling, m_userId, m_roomId, devices}.url(m_server);
    m_thread.post([this, url] { m_link->open(url); });
}

int Session::request(const Packet& packet)
{
    if (m_over || packet.payload.size() > maxPayloadSize(Lane::Signalling))
        return Failed;
    m_thread.post([this, packet] { m_link->send(packet); });
    return Ok;
}

int Session::leave()
{
    // From here on the end of a connection is expected, and no loss.
    if (m_over.exchange(true))
        return Failed;
    m_thread.post([this] { m_link->send(Request::Logout); });
    return Ok;
}

// Before the entry both sides of the comparison are false for another event, after it both are
// true for a second entry; either way the connection is dropped. `follow` goes first, so
// `isClassRunning` is up to date when the observer hears of a class.
void Session::onEvent(const Packet& event)
{
    // The first event, and no other, says that the room is entered.
    if (!isEvent(event) || m_entered == (Event(event.type) == Event::Entered))
        return m_link->drop();
    follow(event);
    tellObserver(*m_observer, event);
}

// Own media close in either case. After `leave` the observer hears nothing from here; otherwise it
// is told of a lost room or, before the entry, of a failed connection.
void Session::onClosed()
{
    endClass();
    if (m_over.exchange(true))
        return;
    if (m_entered)
        m_observer->disconnect_from_mcu();
    else
        m_observer->connect2mcu_state(ConnectionFailed);
}

void Session::follow(const Packet& event)
{
    const QVector<qint32>& n = event.numbers;
    const auto type = Event(event.type);
    if (type == Event::Entered) {
        m_entered = true;
        m_classRunning = n[1] == ClassRunning;
        openLanes(n[0]);
    } else if (type == Event::ClassStarted || (type == Event::StartClassAck && n[0] == Ok)) {
        m_classRunning = true;
    } else if (type == Event::ClassStopped || (type == Event::StopClassAck && n[0] == Ok) ||
               type == Event::LogoutAck) {
        endClass();
    } else if ((type == Event::MediaOpened || type == Event::MediaClosed) && uint(n[0]) == m_userId) {
        if (isDevice(n[1]) || n[1] == Share)
            setOwnMedium(Media(n[1]), type == Event::MediaOpened);
    }
}

void Session::openLanes(qint32 ticket)
{
    // A room without its pictures or its sound is as good as lost.
    const auto lost = [this] {
        if (!m_over)
            m_thread.post([this] { m_link->drop(); });
    };
    m_video.open(Endpoint{Lane::Video, m_userId, m_roomId, 0, ticket}.url(m_server), lost);
    m_sound.open(Endpoint{Lane::Sound, m_userId, m_roomId, 0, ticket}.url(m_server), lost);
}

void Session::setOwnMedium(Media media, bool open)
{
    if (bool(m_ownMedia & media) == open)
        return;
    // The bit is known to differ here, so this flips it: with Camera1 open, opening Microphone
    // turns 1 into 3, and closing it turns 3 back into 1.
    m_ownMedia ^= media;
    m_video.setOpen(media, open);
    if (!isDevice(media))
        return;
    if (open) {
        m_video.discard(media);
        m_devices.startCapture(media);
    } else {
        m_devices.stopCapture(media);
    }
}

void Session::endClass()
{
    m_classRunning = false;
    for (const Media media : allMedia)
        setOwnMedium(media, false);
}

} // namespace sigwire
