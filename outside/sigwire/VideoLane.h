// Compresses and sends the own cameras and share, and decodes the frames that were pulled.
#pragma once

#include "sigwire/StreamLane.h"
#include "sigwire/sigwire.h"

#include <QHash>
#include <QImage>
#include <QMutex>

namespace sigwire {

/// Its public operations may be called on any thread and never wait for the network.
class VideoLane final : public StreamLane
{
public:
    VideoLane(qv8mcu2ui* observer, uint userId);

    static bool isFrameSize(const QSize& size);

    /// Leaves a frame to be sent, in place of one that still waits. `frame` must own its pixels.
    void send(Media media, const QImage& frame);
    /// Frames go out only while the room has their medium open; until then the newest one waits.
    void setOpen(Media media, bool open);
    void discard(Media media);

private:
    struct Compressed {
        QImage frame;
        QByteArray jpeg;
    };

    void sendWaiting(Media media);
    void receive(const wirekit::Packet& packet) override;

    qv8mcu2ui* const m_observer;
    const uint m_userId;

    QMutex m_mutex; ///< guards the next two
    QHash<int, QImage> m_waiting;
    int m_openMedia = 0;

    /// A shared desktop mostly stands still, and comparing is far cheaper than compressing.
    QHash<int, Compressed> m_lastSent;
};

} // namespace sigwire
