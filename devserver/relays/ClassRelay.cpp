/*
 * Sends signalling links into rooms, opening them on demand, and attaches the other lanes to the
 * streams of rooms that exist.
 */
#include "devserver/relays/ClassRelay.h"

#include "devserver/relays/Room.h"

using namespace wirekit;

namespace devserver {

void ClassRelay::accept(const Endpoint& endpoint, Link* link)
{
    if (endpoint.lane == Lane::Signalling)
        return openRoom(endpoint.roomId)->enter(endpoint, link);

    Room* room = m_rooms.value(endpoint.roomId);
    // Without a signalling link first there is no room to join, so the link is deleted.
    if (!room || !room->streams().attach(endpoint, link)) {
        link->setParent(this);
        link->deleteLater();
    }
}

Room* ClassRelay::openRoom(uint roomId)
{
    if (Room* room = m_rooms.value(roomId))
        return room;

    auto* room = new Room(this);
    m_rooms.insert(roomId, room);
    // Taken out of the hash at once, so the next arrival opens a fresh room.
    connect(room, &Room::emptied, this, [=] { m_rooms.take(roomId)->deleteLater(); });
    connect(&room->streams(), &RoomStreams::soundPassed, this, [=](const Packet& sound) {
        const QVector<qint32>& n = sound.numbers;
        emit roomSound(roomId, n[0], n[1], sound.payload, n[2], n[3]);
    });
    return room;
}

} // namespace devserver
