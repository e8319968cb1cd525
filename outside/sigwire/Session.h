// A client's stay in a room: its three connections, and the devices that follow the room's state.
#pragma once

#include "sigwire/Devices.h"

#include <atomic>

namespace sigwire {

/// The public operations are for the thread that made it; the private ones run on the signalling thread.
class Session
{
public:
    Session(qv8mcu2ui* observer, uint userId, uint roomId, const wirekit::ServerAddress& server);
    ~Session();

    /// Connects, with the set of devices that the user has selected.
    void enter(int devices);
    /// Ok, or Failed when the stay is over. Requests made before the room is entered wait for that.
    int request(const wirekit::Packet& packet);
    int leave();

    bool isClassRunning() const { return m_classRunning; }
    Devices& devices() { return m_devices; }
    VideoLane& video() { return m_video; }
    SoundLane& sound() { return m_sound; }

private:
    void onEvent(const wirekit::Packet& event);
    void onClosed();
    void follow(const wirekit::Packet& event);
    void openLanes(qint32 ticket);
    void setOwnMedium(Media media, bool open);
    void endClass();

    qv8mcu2ui* const m_observer;
    const uint m_userId;
    const uint m_roomId;
    const wirekit::ServerAddress m_server;

    std::atomic<bool> m_over{false};
    std::atomic<bool> m_classRunning{false};

    wirekit::Link* m_link = nullptr;
    bool m_entered = false;
    int m_ownMedia = 0;

    VideoLane m_video;
    SoundLane m_sound;
    Devices m_devices{m_video, m_sound};
    wirekit::LibraryThread m_thread{"sigwire"};
};

} // namespace sigwire
