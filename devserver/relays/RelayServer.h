// The message server, the classroom server and the file server, behind one WebSocket port on loopback.
#pragma once

#include "devserver/relays/ChatRelay.h"
#include "devserver/relays/ClassRelay.h"
#include "devserver/relays/FileRelay.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace devserver {

/// Lives on the relay thread, where its signals are emitted. `Backend::relay<RelayServer>()` finds it.
class RelayServer : public QObject
{
    Q_OBJECT

public:
    /// Listens on a free port, and keeps the transferred files in `storeDir`.
    explicit RelayServer(const QString& storeDir);

    // Any thread may call these three.

    /// 0 when it could not listen.
    quint16 port() const { return m_port; }
    /// Sends a chat message that no client could, to one user in the room or, for 0, to all of it.
    void sendAsService(uint roomId, const QJsonObject& message, uint receiverId = 0);
    /// Where a transferred file lies or would lie. Empty for a name that the store does not take.
    QString storedFile(uint roomId, uint uploaderId, const QString& name) const;

signals:
    /// A chat message is about to go to a whole room.
    void roomMessage(uint roomId, const QJsonObject& message);
    /// A piece of an open microphone or share, as interleaved 16-bit PCM.
    void roomSound(uint roomId, uint userId, int media, const QByteArray& pcm, int channels, int rate);

private:
    void startHandshakes();
    void acceptConnections();

    QTcpServer m_listener{this};
    QWebSocketServer m_handshakes{"devserver", QWebSocketServer::NonSecureMode};
    quint16 m_port = 0;
    ChatRelay m_chat{this};
    ClassRelay m_classes;
    FileRelay m_files;
};

} // namespace devserver
