// The one form of message that the network libraries and the relays exchange.
#pragma once

#include <QByteArray>
#include <QVector>

#include <optional>

namespace wirekit {

/// On the wire: the type (8 bits), the count of numbers (16 bits), the numbers (32 bits each), all
/// big-endian, and then the payload up to the end of the WebSocket message.
struct Packet {
    Packet() = default;

    /// `Type` is an enumeration of one of the protocols.
    template <typename Type>
    Packet(Type type, QVector<qint32> numbers = {}, QByteArray payload = {})
        : type(quint8(type)), numbers(std::move(numbers)), payload(std::move(payload))
    {}

    template <typename Type>
    bool is(Type expected, int numberCount) const
    {
        return type == quint8(expected) && numbers.size() == numberCount;
    }

    QByteArray encode() const;
    static std::optional<Packet> decode(const QByteArray& bytes);

    quint8 type = 0;
    QVector<qint32> numbers;
    QByteArray payload;
};

} // namespace wirekit
