// The kinds of media, as the library and the class relay tell them apart.
#pragma once

#include "sigwire/sigwire.h"

namespace sigwire {

constexpr Media allMedia[] = {Camera1, Camera2, Microphone, Share};
constexpr int allDevices = Camera1 | Camera2 | Microphone;

constexpr bool isDevice(int media)
{
    return media == Camera1 || media == Camera2 || media == Microphone;
}

constexpr bool isVideo(int media)
{
    return media == Camera1 || media == Camera2 || media == Share;
}

constexpr bool isSound(int media)
{
    return media == Microphone || media == Share;
}

constexpr bool isScene(int scene)
{
    return scene == Tutoring || scene == Teaching;
}

} // namespace sigwire
