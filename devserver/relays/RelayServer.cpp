/*
 * Accepts TCP connections on loopback, has them upgraded to WebSockets and hands each one to the
 * chat, file or classroom relay, by the lane in its request URL. Control runs from startHandshakes
 * to acceptConnections to a relay's accept. What the chat and classroom relays signal is passed on
 * as the server's own signals.
 */
#include "devserver/relays/RelayServer.h"

#include <QTcpSocket>
#include <QWebSocket>

using namespace wirekit;

namespace devserver {

RelayServer::RelayServer(const QString& storeDir) : m_files(storeDir)
{
    connect(&m_chat, &ChatRelay::roomMessage, this, &RelayServer::roomMessage);
    connect(&m_classes, &ClassRelay::roomSound, this, &RelayServer::roomSound);
    connect(&m_listener, &QTcpServer::newConnection, this, &RelayServer::startHandshakes);
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, &RelayServer::acceptConnections);

    if (m_listener.listen(QHostAddress::LocalHost))
        m_port = m_listener.serverPort();
}

void RelayServer::sendAsService(uint roomId, const QJsonObject& message, uint receiverId)
{
    // Runs at once on the relay thread and is queued from any other, so the lambda holds copies of
    // its arguments.
    QMetaObject::invokeMethod(this, [=] { m_chat.sendAsService(roomId, message, receiverId); });
}

QString RelayServer::storedFile(uint roomId, uint uploaderId, const QString& name) const
{
    return m_files.pathOf(roomId, uploaderId, name);
}

/// QWebSocketServer could listen by itself, but then its sockets would hold small packets back.
void RelayServer::startHandshakes()
{
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_handshakes.handleConnection(socket);
    }
}

void RelayServer::acceptConnections()
{
    // One signal may stand for several waiting sockets, hence the loop.
    while (QWebSocket* socket = m_handshakes.nextPendingConnection()) {
        const auto endpoint = Endpoint::parse(socket->requestUrl());
        if (!endpoint) {
            socket->deleteLater();
            continue;
        }

        // Whatever is neither chat nor files goes to the classroom relay, the video lanes
        // included.
        auto* link = new Link(endpoint->lane, socket, nullptr);
        if (endpoint->lane == Lane::Chat)
            m_chat.accept(*endpoint, link);
        else if (endpoint->lane == Lane::Files)
            m_files.accept(*endpoint, link);
        else
            m_classes.accept(*endpoint, link);
    }
}

} // namespace devserver
