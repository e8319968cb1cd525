#include "devserver/relays/ChatRelay.h"

#include "wirekit/ChatProtocol.h"

#include <QJsonDocument>

using namespace wirekit;

namespace devserver {
namespace {

constexpr int keepAliveIntervalMs = 15000;

/// What only the service sends: the commands that freeze or close a classroom, and the answers relayed
/// from other classrooms. Whoever could send them could end any lesson, or answer in anybody's name.
bool isServiceOnly(int typeId)
{
    return typeId == 401 || typeId == 411 || typeId == 412 || typeId == 304;
}

/// Reads the values as the receiving clients will.
bool maySend(uint userId, const QJsonObject& message)
{
    return message["sendUserId"].toString().toInt() == int(userId) &&
           !isServiceOnly(message["typeId"].toVariant().toString().toInt());
}

} // namespace

ChatRelay::ChatRelay(QObject* parent) : QObject(parent)
{
    auto* keepAlive = new QTimer(this);
    keepAlive->setObjectName("keepAlive");
    connect(keepAlive, &QTimer::timeout, this, &ChatRelay::sendKeepAlive);
    keepAlive->start(keepAliveIntervalMs);
}

void ChatRelay::accept(const Endpoint& endpoint, Link* link)
{
    const uint roomId = endpoint.roomId;
    const Connection connection{endpoint.userId, link};
    link->setParent(this);
    m_rooms.insert(roomId, connection);

    connect(link, &Link::received, this, [=](const Packet& packet) { onPacket(roomId, connection, packet); });
    connect(link, &Link::closed, this, [=] {
        m_rooms.remove(roomId, connection);
        link->deleteLater();
    });
}

void ChatRelay::sendAsService(uint roomId, const QJsonObject& message, uint receiverId)
{
    deliver(roomId, chat::service, receiverId, QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void ChatRelay::onPacket(uint roomId, const Connection& sender, const Packet& packet)
{
    if (!packet.is(chat::Type::Send, 1))
        sender.link->drop();
    else if (maySend(sender.userId, QJsonDocument::fromJson(packet.payload).object()))
        deliver(roomId, sender.userId, packet.numbers[0], packet.payload);
}

void ChatRelay::deliver(uint roomId, uint senderId, uint receiverId, const QByteArray& text)
{
    const bool toAll = receiverId == chat::everybody;
    // First, so that the history holds a message by the time that anybody has seen it.
    if (toAll)
        emit roomMessage(roomId, QJsonDocument::fromJson(text).object());

    for (const Connection& connection : m_rooms.values(roomId)) {
        if (toAll || connection.userId == receiverId)
            connection.link->send({chat::Type::Deliver, {qint32(senderId)}, text});
    }
}

void ChatRelay::sendKeepAlive()
{
    for (const Connection& connection : qAsConst(m_rooms))
        connection.link->send({chat::Type::Deliver, {chat::service}, "keepAlive"});
}

} // namespace devserver
