// One WebSocket connection that carries packets, as both of its ends use it.
#pragma once

#include "wirekit/Endpoint.h"
#include "wirekit/Packet.h"

#include <QObject>
#include <QTimer>

class QWebSocket;

namespace wirekit {

/// Ends by itself when the peer sends something malformed or oversized, stays silent, or stops reading.
/// It lives on the thread that made it.
class Link : public QObject
{
    Q_OBJECT

public:
    /// The client's end; `open` connects it.
    Link(Lane lane, QObject* parent);
    /// The server's end, which takes over the socket.
    Link(Lane lane, QWebSocket* accepted, QObject* parent);
    /// Hands what was sent to the network, and emits nothing.
    ~Link() override;

    void open(const QUrl& url);
    /// A packet sent before the link is open waits for that; one sent after its end is lost.
    void send(const Packet& packet);
    /// Ends the link. Nothing more is received.
    void drop();

signals:
    void opened();
    void received(const wirekit::Packet& packet);
    /// Comes once, whatever ended the link or kept it from opening, and always from the event loop: `send`
    /// and `drop` are safe inside a loop over links that a slot of this signal changes.
    void closed();

private:
    enum class State { Connecting, Open, Closed };

    void onConnected();
    void onMessage(const QByteArray& bytes);
    void checkPulse();

    QWebSocket* m_socket;
    QTimer m_pulse{this};
    State m_state = State::Connecting;
    int m_silentPulses = 0;
    QVector<Packet> m_early;
};

} // namespace wirekit
