#include "wirekit/Packet.h"

#include <QtEndian>

namespace wirekit {
namespace {

constexpr int headerSize = 3;
constexpr int numberSize = sizeof(qint32);

} // namespace

QByteArray Packet::encode() const
{
    QByteArray bytes(headerSize + numbers.size() * numberSize, Qt::Uninitialized);
    bytes[0] = char(type);
    qToBigEndian<quint16>(numbers.size(), bytes.data() + 1);
    qToBigEndian<qint32>(numbers.constData(), numbers.size(), bytes.data() + headerSize);
    return bytes + payload;
}

std::optional<Packet> Packet::decode(const QByteArray& bytes)
{
    if (bytes.size() < headerSize)
        return std::nullopt;
    const int count = qFromBigEndian<quint16>(bytes.constData() + 1);
    const int payloadStart = headerSize + count * numberSize;
    if (bytes.size() < payloadStart)
        return std::nullopt;

    Packet packet(bytes[0], QVector<qint32>(count), bytes.mid(payloadStart));
    qFromBigEndian<qint32>(bytes.constData() + headerSize, count, packet.numbers.data());
    return packet;
}

} // namespace wirekit
