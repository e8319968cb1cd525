// What the video and the sound lane of a client have in common: a connection and a thread of their own.
#pragma once

#include "wirekit/LibraryThread.h"
#include "wirekit/StreamLink.h"

namespace sigwire {

class StreamLane
{
public:
    /// Connects, once the room has given its ticket. `lost` is called on the lane's thread.
    void open(const QUrl& url, std::function<void()> lost);
    /// Ends the lane's thread. The owner calls this before it destroys the lane.
    void stop() { m_thread.stop(); }

protected:
    StreamLane(wirekit::Lane lane, const char* threadName);
    ~StreamLane() = default;

    void post(std::function<void()> task) { m_thread.post(std::move(task)); }

    /// These two run on the lane's thread.
    void offer(const wirekit::Packet& packet);
    virtual void receive(const wirekit::Packet& packet) = 0;

private:
    const wirekit::Lane m_lane;
    wirekit::StreamLink* m_link = nullptr;
    wirekit::LibraryThread m_thread;
};

} // namespace sigwire
