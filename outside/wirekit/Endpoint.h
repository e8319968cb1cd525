// What a connection is for and whose it is. It travels as the URL of the WebSocket.
#pragma once

#include <QUrl>

#include <optional>

namespace wirekit {

/// A classroom takes three connections, so that neither pictures nor sound ever queue ahead of signalling.
enum class Lane { Chat, Signalling, Video, Sound, Files, Recording };

/// The most that a packet on this lane may carry.
int maxPayloadSize(Lane lane);

struct ServerAddress {
    /// Nothing for a host or port that no server can have.
    static std::optional<ServerAddress> from(const char* host, unsigned short port);

    QString host;
    quint16 port = 0;
};

struct Endpoint {
    QUrl url(const ServerAddress& server) const;
    static std::optional<Endpoint> parse(const QUrl& url);

    Lane lane = Lane::Chat;
    uint userId = 0;
    uint roomId = 0;
    qint32 devices = 0; ///< Signalling: the devices that the user enters with
    qint32 ticket = 0;  ///< Video and Sound: what the room gave the user on entering
};

} // namespace wirekit
