#include "chat/ChatSession.h"

#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

namespace {
constexpr int ConnectWaitMs = 500;
} // namespace

ChatSession::ChatSession(uint userId, uint roomId, const char* host, ushort port)
    : m_roomId(roomId), m_userId(userId), m_host(host), m_port(port)
{
    reconnect();
}

ChatSession::~ChatSession()
{
    // The library may be calling in until the connection is gone, so it goes before anything else.
    m_connection.reset();
}

void ChatSession::sendChatMsg(const QString& msg, const QString& receivers)
{
    qDebug("ChatSession::sendChatMsg");
    if (m_connection)
        return send(msg, receivers);

    reconnect();
    QTimer::singleShot(ConnectWaitMs, this, [this, msg, receivers] {
        qDebug("ChatSession::sendChatMsg restart");
        send(msg, receivers);
    });
}

void ChatSession::send(const QString& msg, const QString& receivers)
{
    if (m_connection)
        m_connection->send(msg.toUtf8().constData(), receivers.toLatin1().constData());
}

void ChatSession::recieved_msg(const char* text, unsigned, unsigned)
{
    qDebug("ChatSession::recieved_msg");
    // What is not a JSON object, the service's "keepAlive" for one, is of no interest.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject())
        emit signal_msg_received(m_roomId, m_userId, document.object());
}

void ChatSession::connect2msgs_state(int state)
{
    qDebug("ChatSession::connect2msgs_state:state=%d", state);
    if (state != qv8msg::state_connected)
        queueReconnect();
}

void ChatSession::disconnect_from_msgs()
{
    qDebug("ChatSession::disconnect_from_msgs");
    queueReconnect();
}

void ChatSession::queueReconnect()
{
    QMetaObject::invokeMethod(this, &ChatSession::reconnect, Qt::QueuedConnection);
}

void ChatSession::reconnect()
{
    m_connection.reset();
    m_connection.reset(qv8msg::qv8msgs::create(this, m_userId, m_roomId, m_host.constData(), m_port));
}
