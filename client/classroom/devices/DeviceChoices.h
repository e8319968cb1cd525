#pragma once

// The rules of choosing devices: how they are named, which camera is offered where, and what is stored.

#include <QStringList>

#include <array>

/// The positions of the chosen devices in their lists, as "config.ini" keeps them.
struct DeviceChoices {
    std::array<int, 2> cameras{};
    int microphone = 0;
    int speaker = 0;

    static DeviceChoices load();
    void save() const;
};

/// Tells equal names apart: a repeated one gets "_" and its position.
QStringList distinctNames(const QStringList& names);

/// The distinct names of the devices that a devprobe object lists.
template <typename Probe>
QStringList deviceNames(Probe& probe)
{
    QStringList names;
    for (int i = 0; i < probe.count(); ++i) {
        char name[256] = {};
        probe.name(i, name, sizeof name);
        names << QString::fromUtf8(name);
    }
    return distinctNames(names);
}

/// What the box of camera `slot` (0 or 1) lists: all cameras but the one that runs in the other slot (empty
/// for none). A single camera belongs to the first slot.
QStringList camerasOffered(int slot, const QStringList& cameras, const QString& runningInOtherSlot);
