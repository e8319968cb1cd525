// The video and sound lanes of a classroom, where late data is worthless and may be lost.
#pragma once

#include "wirekit/Link.h"

#include <QMap>
#include <QQueue>

namespace wirekit {

enum class StreamType : quint8 {
    Frame = 1, ///< {user, media} and a JPEG picture
    Sound,     ///< {user, media, channels, rate} and interleaved 16-bit little-endian PCM
    Taken,     ///< one of the above has been dealt with
};

/// Whether `byteCount` bytes are whole samples of a format that the sound lane carries.
bool isSoundFormat(int channels, int rate, qint64 byteCount);

/// Has only a few packets under way at a time. The rest wait by their source, and a source's oldest are lost
/// when the peer cannot keep up, so a slow peer costs neither memory nor a growing delay.
class StreamLink : public QObject
{
    Q_OBJECT

public:
    /// Takes over `link`, which is on `lane`: Video or Sound.
    StreamLink(Lane lane, Link* link, QObject* parent);

    void offer(const Packet& packet);
    /// Throws away what waits of one user's medium.
    void discard(qint32 userId, qint32 media);

signals:
    /// A well-formed frame or sound. The peer may send another when the slots have returned.
    void received(const wirekit::Packet& packet);
    void closed();

private:
    using Source = QPair<qint32, qint32>;

    void onPacket(const Packet& packet);
    bool isData(const Packet& packet) const;
    void sendWaiting();

    const Lane m_lane;
    Link* m_link;
    QMap<Source, QQueue<Packet>> m_waiting;
    Source m_lastServed;
    int m_underWay = 0;
};

} // namespace wirekit
