#include "wirekit/Endpoint.h"

#include <QUrlQuery>

namespace wirekit {
namespace {

struct LaneTraits {
    Lane lane;
    const char* path;
    int maxPayloadSize;
};

constexpr int KiB = 1024;
constexpr int MiB = 1024 * KiB;

/// In the order of `Lane`.
constexpr LaneTraits lanes[] = {
    {Lane::Chat, "/chat", 256 * KiB},       {Lane::Signalling, "/class", 4 * MiB},
    {Lane::Video, "/class/video", 8 * MiB}, {Lane::Sound, "/class/sound", 16 * KiB},
    {Lane::Files, "/files", 64 * KiB},      {Lane::Recording, "/recording", 8 * MiB},
};

} // namespace

int maxPayloadSize(Lane lane)
{
    return lanes[int(lane)].maxPayloadSize;
}

std::optional<ServerAddress> ServerAddress::from(const char* host, unsigned short port)
{
    QUrl url;
    url.setHost(QString::fromUtf8(host));
    if (url.host().isEmpty() || port == 0)
        return std::nullopt;
    return ServerAddress{url.host(), port};
}

QUrl Endpoint::url(const ServerAddress& server) const
{
    QUrlQuery query{{"user", QString::number(userId)}, {"room", QString::number(roomId)}};
    if (devices != 0)
        query.addQueryItem("devices", QString::number(devices));
    if (ticket != 0)
        query.addQueryItem("ticket", QString::number(ticket));

    QUrl url;
    url.setScheme("ws");
    url.setHost(server.host);
    url.setPort(server.port);
    url.setPath(lanes[int(lane)].path);
    url.setQuery(query);
    return url;
}

std::optional<Endpoint> Endpoint::parse(const QUrl& url)
{
    const QUrlQuery query(url);
    const int userId = query.queryItemValue("user").toInt();
    bool hasRoom = false;
    const uint roomId = query.queryItemValue("room").toUInt(&hasRoom);
    if (userId <= 0 || !hasRoom)
        return std::nullopt;

    for (const LaneTraits& traits : lanes) {
        if (url.path() == traits.path) {
            return Endpoint{traits.lane, uint(userId), roomId, query.queryItemValue("devices").toInt(),
                            query.queryItemValue("ticket").toInt()};
        }
    }
    return std::nullopt;
}

} // namespace wirekit
