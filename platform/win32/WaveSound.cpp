#include "platform/WaveSound.h"

#include "platform/win32/Paths.h"

#include <windows.h>

#include <mmsystem.h>

void platform::playWaveFile(const std::string& path)
{
    // Without SND_NODEFAULT a missing file would sound the system's beep.
    PlaySoundW(nativePath(path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
