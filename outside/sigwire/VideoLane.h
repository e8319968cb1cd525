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

    /// Leaves a copy of the RGB888 picture to be sent, in place of one that still waits. The caller may
    /// change or free the picture's pixels as soon as this returns.
    void send(Media media, const QImage& picture);
    /// Frames go out only while the room has their medium open; until then the newest one waits.
    void setOpen(Media media, bool open);
    void discard(Media media);

private:
    struct Compressed {
        QImage frame;
        QByteArray jpeg;
    };

    /// A frame of that size to copy the next picture into. It is one that was sent before, where there is
    /// one, since a fresh buffer of a screen's size costs the sender its page faults on every frame.
    QImage takeSpare(Media media, const QSize& size);
    void keepSpare(Media media, QImage frame);
    void sendWaiting(Media media);
    void receive(const wirekit::Packet& packet) override;

    qv8mcu2ui* const m_observer;
    const uint m_userId;

    QMutex m_mutex; ///< guards the next three
    QHash<int, QImage> m_waiting;
    QHash<int, QImage> m_spare;
    int m_openMedia = 0;

    /// A shared desktop mostly stands still, and comparing is far cheaper than compressing.
    QHash<int, Compressed> m_lastSent;
};

} // namespace sigwire
