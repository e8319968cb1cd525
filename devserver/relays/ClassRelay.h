// The classroom server: keeps a room for as long as somebody is in it.
#pragma once

#include "wirekit/Link.h"

#include <QHash>

namespace devserver {

class Room;

class ClassRelay : public QObject
{
    Q_OBJECT

public:
    /// Takes over the link, which is on the signalling, the video or the sound lane.
    void accept(const wirekit::Endpoint& endpoint, wirekit::Link* link);

signals:
    void roomSound(uint roomId, uint userId, int media, const QByteArray& pcm, int channels, int rate);

private:
    Room* openRoom(uint roomId);

    QHash<uint, Room*> m_rooms;
};

} // namespace devserver
