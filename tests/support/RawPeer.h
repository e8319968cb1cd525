// Bare WebSocket ends, for tests that say what neither the libraries nor the relays would.
#pragma once

#include "support/Wait.h"
#include "wirekit/Endpoint.h"
#include "wirekit/Packet.h"

#include <QWebSocket>
#include <QWebSocketServer>

/// A client of the relays. It is connected when the constructor returns.
class RawClient : public QWebSocket
{
public:
    RawClient(quint16 port, const wirekit::Endpoint& endpoint)
    {
        connect(this, &QWebSocket::binaryMessageReceived,
                [this](const QByteArray& bytes) { packets.append(*wirekit::Packet::decode(bytes)); });
        connect(this, &QWebSocket::connected, [this] { m_wasConnected = true; });
        open(endpoint.url({"127.0.0.1", port}));
        EXPECT_SOON(m_wasConnected);
    }

    void send(const wirekit::Packet& packet) { sendBinaryMessage(packet.encode()); }
    bool isClosed() const { return state() == QAbstractSocket::UnconnectedState; }

    QVector<wirekit::Packet> packets;

private:
    bool m_wasConnected = false;
};

/// Stands where a relay would, and says only what the test tells it to.
class RawServer : public QWebSocketServer
{
public:
    RawServer() : QWebSocketServer("raw", NonSecureMode) { listen(QHostAddress::LocalHost); }

    /// Waits for the next client. The socket belongs to the server.
    QWebSocket* accept()
    {
        if (!waitUntil([&] { return hasPendingConnections(); }))
            throw std::runtime_error("no client came");
        QWebSocket* socket = nextPendingConnection();
        socket->setParent(this);
        return socket;
    }
};
