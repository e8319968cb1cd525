/*
 * Makes the lane's connection on the lane's own thread, where packets then arrive for `receive`
 * and leave through `offer`.
 */
#include "sigwire/StreamLane.h"

using namespace wirekit;

namespace sigwire {

StreamLane::StreamLane(Lane lane, const char* threadName) : m_lane(lane), m_thread(threadName) {}

void StreamLane::open(const QUrl& url, std::function<void()> lost)
{
    post([this, url, lost = std::move(lost)] {
        auto* link = new Link(m_lane, nullptr);
        m_link = new StreamLink(m_lane, link, m_thread.home());
        QObject::connect(m_link, &StreamLink::received, m_link,
                         [this](const Packet& packet) { receive(packet); });
        QObject::connect(m_link, &StreamLink::closed, m_link, lost);
        link->open(url);
    });
}

void StreamLane::offer(const Packet& packet)
{
    // Until the task of `open` has run there is no link, and a packet is dropped without notice.
    if (m_link)
        m_link->offer(packet);
}

} // namespace sigwire
