// The message server: passes texts on to a room or to one of its users.
#pragma once

#include "wirekit/Link.h"

#include <QJsonObject>
#include <QMultiHash>

namespace devserver {

class ChatRelay : public QObject
{
    Q_OBJECT

public:
    explicit ChatRelay(QObject* parent);

    /// Takes over the link.
    void accept(const wirekit::Endpoint& endpoint, wirekit::Link* link);
    void sendAsService(uint roomId, const QJsonObject& message, uint receiverId);

signals:
    void roomMessage(uint roomId, const QJsonObject& message);

private:
    struct Connection {
        uint userId;
        wirekit::Link* link;

        bool operator==(const Connection& other) const { return link == other.link; }
    };

    void onPacket(uint roomId, const Connection& sender, const wirekit::Packet& packet);
    void deliver(uint roomId, uint senderId, uint receiverId, const QByteArray& text);
    void sendKeepAlive();

    QMultiHash<uint, Connection> m_rooms;
};

} // namespace devserver
