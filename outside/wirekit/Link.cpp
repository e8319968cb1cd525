#include "wirekit/Link.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QWebSocket>

#include <utility>

namespace wirekit {
namespace {

constexpr int pulseIntervalMs = 5000;
constexpr int maxSilentPulses = 4;
/// Room in a message for the type and the numbers.
constexpr int headerAllowance = 64 * 1024;
/// A peer that leaves this much unread has stopped reading.
constexpr qint64 maxBacklog = 32 * 1024 * 1024;

} // namespace

Link::Link(Lane lane, QObject* parent) : Link(lane, new QWebSocket, parent) {}

Link::Link(Lane lane, QWebSocket* accepted, QObject* parent) : QObject(parent), m_socket(accepted)
{
    m_socket->setParent(this);
    m_socket->setMaxAllowedIncomingFrameSize(maxPayloadSize(lane) + headerAllowance);
    m_socket->setMaxAllowedIncomingMessageSize(maxPayloadSize(lane) + headerAllowance);

    connect(m_socket, &QWebSocket::connected, this, &Link::onConnected);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &Link::onMessage);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &Link::drop);
    connect(m_socket, &QWebSocket::disconnected, this, &Link::drop);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &Link::drop);
    connect(m_socket, &QWebSocket::pong, this, [this] { m_silentPulses = 0; });
    connect(&m_pulse, &QTimer::timeout, this, &Link::checkPulse);
    m_pulse.start(pulseIntervalMs);

    if (m_socket->state() == QAbstractSocket::ConnectedState)
        onConnected();
}

Link::~Link()
{
    m_socket->disconnect(this);
    if (m_state == State::Open)
        m_socket->close();
}

void Link::open(const QUrl& url)
{
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->open(url);
}

void Link::send(const Packet& packet)
{
    if (m_state == State::Connecting)
        m_early.append(packet);
    else if (m_state == State::Open && m_socket->bytesToWrite() > maxBacklog)
        drop();
    else if (m_state == State::Open)
        m_socket->sendBinaryMessage(packet.encode());
}

void Link::drop()
{
    if (std::exchange(m_state, State::Closed) == State::Closed)
        return;
    m_pulse.stop();
    m_early.clear();
    const auto finish = [this] {
        m_socket->abort();
        emit closed();
    };
    QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
}

void Link::onConnected()
{
    if (m_state != State::Connecting)
        return;
    m_state = State::Open;
    // Pen strokes and acknowledgements are small, and must not wait for a full segment.
    if (auto* tcp = m_socket->findChild<QTcpSocket*>())
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    for (const Packet& packet : std::exchange(m_early, {}))
        send(packet);
    emit opened();
}

void Link::onMessage(const QByteArray& bytes)
{
    if (m_state != State::Open)
        return;
    m_silentPulses = 0;
    if (const auto packet = Packet::decode(bytes))
        emit received(*packet);
    else
        drop();
}

void Link::checkPulse()
{
    if (++m_silentPulses > maxSilentPulses)
        drop();
    else if (m_state == State::Open)
        m_socket->ping();
}

} // namespace wirekit
