/*
 * Passes volume and mute requests on to the platform layer and replaces unreadable values with
 * silent ones.
 */
#include "foundation/audio/VolumeControl.h"

#include "platform/Volume.h"

#include <QDebug>

VolumeControl* VolumeControl::instance()
{
    static auto* const control = new VolumeControl;
    return control;
}

float VolumeControl::GetMasterVolume()
{
    return platform::masterVolume().value_or(0.0F);
}

bool VolumeControl::GetMute()
{
    qDebug() << "DialogClassroom::GetMute()";
    return platform::isMuted().value_or(true);
}

bool VolumeControl::SetMute(bool mute)
{
    return platform::setMuted(mute);
}

bool VolumeControl::SetMasterVolume(int percent)
{
    // The cast comes before the division, so 35 becomes 0.35; integer division would give 0.
    return platform::setMasterVolume(static_cast<float>(percent) / 100.0F);
}
