#include "wirekit/StreamLink.h"

namespace wirekit {
namespace {

struct Pace {
    int underWay;
    int waitingPerSource;
};

/// Only a source's newest frame matters; sound has to be continuous, so it may run further ahead.
Pace paceOf(Lane lane)
{
    return lane == Lane::Video ? Pace{3, 1} : Pace{32, 32};
}

} // namespace

bool isSoundFormat(int channels, int rate, qint64 byteCount)
{
    if (channels < 1 || channels > 8 || rate < 4000 || rate > 192000)
        return false;
    return byteCount > 0 && byteCount % (channels * qint64(sizeof(qint16))) == 0;
}

StreamLink::StreamLink(Lane lane, Link* link, QObject* parent) : QObject(parent), m_lane(lane), m_link(link)
{
    m_link->setParent(this);
    connect(m_link, &Link::received, this, &StreamLink::onPacket);
    connect(m_link, &Link::closed, this, &StreamLink::closed);
}

void StreamLink::offer(const Packet& packet)
{
    QQueue<Packet>& queue = m_waiting[{packet.numbers[0], packet.numbers[1]}];
    if (queue.size() == paceOf(m_lane).waitingPerSource)
        queue.dequeue();
    queue.enqueue(packet);
    sendWaiting();
}

void StreamLink::discard(qint32 userId, qint32 media)
{
    m_waiting.remove({userId, media});
}

void StreamLink::onPacket(const Packet& packet)
{
    if (packet.is(StreamType::Taken, 0) && m_underWay > 0) {
        --m_underWay;
        sendWaiting();
    } else if (isData(packet)) {
        emit received(packet);
        m_link->send(StreamType::Taken);
    } else {
        m_link->drop();
    }
}

bool StreamLink::isData(const Packet& packet) const
{
    if (m_lane == Lane::Video)
        return packet.is(StreamType::Frame, 2);
    return packet.is(StreamType::Sound, 4) &&
           isSoundFormat(packet.numbers[2], packet.numbers[3], packet.payload.size());
}

/// The sources take turns, so a busy one cannot starve the others.
void StreamLink::sendWaiting()
{
    while (m_underWay < paceOf(m_lane).underWay && !m_waiting.isEmpty()) {
        auto next = m_waiting.upperBound(m_lastServed);
        if (next == m_waiting.end())
            next = m_waiting.begin();
        m_lastServed = next.key();
        m_link->send(next->dequeue());
        ++m_underWay;
        if (next->isEmpty())
            m_waiting.erase(next);
    }
}

} // namespace wirekit
