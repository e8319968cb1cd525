/*
 * Opens and closes one client's devices and carries their data: camera frames and microphone
 * samples go into the lanes, and the room's sound goes through the mixer to the speaker. Choices
 * and wishes are posted to the own thread, which alone touches the device objects. A capture runs
 * once it is both chosen and wanted, in whichever order the two arrive.
 */
#include "sigwire/Devices.h"

#include <QDebug>

namespace sigwire {
namespace {

bool isListed(int index, const std::vector<std::string>& devices)
{
    return index >= 0 && index < int(devices.size());
}

} // namespace

Devices::Devices(VideoLane& video, SoundLane& sound) : m_video(video), m_sound(sound) {}

bool Devices::select(Media kind, int index)
{
    media::Backend* backend = media::backend();
    const bool present =
        backend && isListed(index, kind == Microphone ? backend->microphones() : backend->cameras());
    // The caller's answer rests on the list alone. The opening comes later, and its failure shows
    // only in the log.
    m_thread.post([=] {
        // An index that is not listed clears the choice, so `reopen` closes the former device and
        // opens none.
        m_captures[kind].index = present ? std::optional(index) : std::nullopt;
        reopen(kind);
    });
    return present;
}

bool Devices::selectSpeaker(int index)
{
    media::Backend* backend = media::backend();
    if (!backend)
        return false;
    const bool present = isListed(index, backend->speakers());
    m_thread.post([=] {
        // The old speaker is destroyed only after the attempt to open the new one, which starts
        // after that.
        m_speaker =
            backend->openSpeaker(present ? index : media::defaultDevice, media::roomSound,
                                 [this](qint16* samples, size_t count) { m_mixer.pull(samples, count); });
        if (m_speaker)
            m_speaker->start();
    });
    return present;
}

void Devices::startCapture(Media kind)
{
    setWanted(kind, true);
}

void Devices::stopCapture(Media kind)
{
    setWanted(kind, false);
}

void Devices::play(const Sound& sound)
{
    m_mixer.push(sound.userId, sound.media, {sound.rate, sound.channels}, sound.pcm.constData(),
                 sound.pcm.size());
}

void Devices::setWanted(Media kind, bool wanted)
{
    m_thread.post([=] {
        m_captures[kind].isWanted = wanted;
        reopen(kind);
    });
}

void Devices::reopen(Media kind)
{
    Capture& capture = m_captures[kind];
    // Closed before the opening below, so that choosing the same device again does not find it
    // still held.
    capture.device.reset();
    if (!capture.isWanted || !capture.index)
        return;
    capture.device = open(kind, *capture.index);
    if (capture.device)
        capture.device->start();
    else
        qWarning() << "sigwire: device" << *capture.index << "of kind" << kind << "cannot be opened";
}

std::unique_ptr<media::Device> Devices::open(Media kind, int index)
{
    if (kind == Microphone) {
        return media::backend()->openMicrophone(
            index, media::roomSound, [this](const qint16* samples, size_t count) {
                // Copies the samples, so the lane's data does not depend on the callback's buffer.
                const QByteArray pcm(reinterpret_cast<const char*>(samples), int(count * sizeof *samples));
                m_sound.send(Microphone, pcm, media::roomSound.channels, media::roomSound.rate);
            });
    }
    return media::backend()->openCamera(index, [this, kind](const media::Picture& frame) {
        // This QImage refers to the frame's memory without copying it, and is valid only as long
        // as that memory is.
        m_video.send(kind,
                     QImage(frame.rgb, frame.width, frame.height, frame.bytesPerLine, QImage::Format_RGB888));
    });
}

} // namespace sigwire
