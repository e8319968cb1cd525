/*
 * Keeps the chosen devices as list positions in the session's settings, reads them back, and works
 * out the names and cameras that the device boxes show.
 */
#include "classroom/devices/DeviceChoices.h"

#include "foundation/session/SessionGlobals.h"

#include <QSettings>

namespace {

constexpr char camera1Key[] = "device_test/camer_index_0";
constexpr char camera2Key[] = "device_test/camer_index_1";
constexpr char microphoneKey[] = "device_test/mic_index";
constexpr char speakerKey[] = "device_test/audioOut_index";

} // namespace

DeviceChoices DeviceChoices::load()
{
    // A key that was never stored yields an invalid QVariant, which converts to 0 and so means the
    // first device.
    const auto read = [](const char* key) { return session().settings->value(key).toInt(); };
    return {{read(camera1Key), read(camera2Key)}, read(microphoneKey), read(speakerKey)};
}

void DeviceChoices::save() const
{
    QSettings& settings = *session().settings;
    settings.setValue(camera1Key, cameras[0]);
    settings.setValue(camera2Key, cameras[1]);
    settings.setValue(microphoneKey, microphone);
    settings.setValue(speakerKey, speaker);
}

QStringList distinctNames(const QStringList& names)
{
    QStringList distinct;
    // Three devices called Cam become Cam, Cam_1 and Cam_2: the suffix is the count of names taken
    // so far, which is the position of the repeated one.
    for (const QString& name : names)
        distinct << (distinct.contains(name) ? name + '_' + QString::number(distinct.size()) : name);
    return distinct;
}

QStringList camerasOffered(int slot, const QStringList& cameras, const QString& runningInOtherSlot)
{
    if (slot == 1 && cameras.size() < 2)
        return {};
    QStringList offered = cameras;
    offered.removeOne(runningInOtherSlot);
    return offered;
}
