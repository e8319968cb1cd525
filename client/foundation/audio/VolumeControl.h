#pragma once

#include <QObject>

/// The master volume and mute state of the system's default sound output, which all programs share.
/// Used on the GUI thread; lives until the process ends.
class VolumeControl : public QObject
{
    Q_OBJECT

public:
    static VolumeControl* instance();

    /// From 0.0 to 1.0; 0.0 when it cannot be read.
    float GetMasterVolume();
    /// True also when it cannot be read: without an output nothing is heard.
    bool GetMute();
    bool SetMute(bool mute);
    bool SetMasterVolume(int percent);

private:
    VolumeControl() = default;
};
