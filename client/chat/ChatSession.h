#pragma once

#include "chatwire/chatwire.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

/// The connection of one user to one room of the message service, made again whenever it is lost.
/// Owned by ChatClient. The three observer calls come on the library's thread; all else is GUI thread only.
class ChatSession : public QObject, public qv8msg::msg_observer
{
    Q_OBJECT

public:
    ChatSession(uint userId, uint roomId, const char* host, ushort port);
    ~ChatSession() override;

    /// Without a connection this makes one and sends when it has had time to come up.
    void sendChatMsg(const QString& msg, const QString& receivers);

    void recieved_msg(const char* text, unsigned, unsigned) override;
    void connect2msgs_state(int state) override;
    void disconnect_from_msgs() override;

signals:
    void signal_msg_received(uint roomId, uint uiId, const QJsonObject& obj);

private:
    void send(const QString& msg, const QString& receivers);
    void reconnect();
    void queueReconnect();

    const uint m_roomId;
    const uint m_userId;
    const QByteArray m_host;
    const ushort m_port;
    std::unique_ptr<qv8msg::qv8msgs> m_connection;
};
