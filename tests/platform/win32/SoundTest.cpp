// "./test.sh windows" runs the suite SoundWithOutput while a sound server gives Wine an output, and the other
// tests without one.
#include "loopcap/CaptureRules.h"
#include "platform/PlatformTest.h"
#include "platform/Volume.h"
#include "platform/WaveSound.h"

#include <windows.h>

#include <mmsystem.h>

namespace {

bool isWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class SoundWithOutput : public PlatformTest
{
protected:
    void SetUp() override
    {
        // Under Wine a missing output is a fault of the set-up, and must not pass as a skip.
        if (!hasSoundOutput() && !isWine())
            GTEST_SKIP() << "this machine has no sound output";
        ASSERT_TRUE(hasSoundOutput());
    }
};

} // namespace

TEST(Loopback, FindsNoDeviceWithoutAnOutput)
{
    if (hasSoundOutput())
        GTEST_SKIP() << "this machine has a sound output";
    EXPECT_FALSE(capture_backend::create()->find_default_output());
}

TEST_F(SoundWithOutput, LoopbackIsSetUpAsFarAsTheSystemGoes)
{
    const auto backend = capture_backend::create();
    ASSERT_TRUE(backend->find_default_output());
    ASSERT_TRUE(backend->activate());
    EXPECT_GT(backend->device_period().value(), 0);

    capture_format format = backend->mix_format().value();
    EXPECT_EQ(format.bytes_per_second, format.sample_rate * format.channels * sizeof(float));
    ASSERT_TRUE(force_pcm16_format(format));

    // Wine refuses a loopback stream.
    const bool initialized = backend->initialize(format);
    ASSERT_TRUE(initialized || isWine());
    if (initialized) {
        ASSERT_TRUE(backend->start());
        EXPECT_TRUE(backend->next_packet_size());
    }
}

TEST_F(SoundWithOutput, VolumeIsReadAndWrittenBack)
{
    const float volume = platform::masterVolume().value();
    EXPECT_TRUE(volume >= 0.0F && volume <= 1.0F) << volume;
    EXPECT_TRUE(platform::setMuted(platform::isMuted().value()));
    // Wine makes the values up, and refuses to set the volume.
    EXPECT_TRUE(platform::setMasterVolume(volume) || isWine());
    EXPECT_FALSE(platform::setMasterVolume(1.5F));
}

TEST_F(SoundWithOutput, WaveFilePlaysOnAfterTheCall)
{
    const fs::path sound = probe.parent_path() / "trophy_music.wav";
    platform::playWaveFile(sound.generic_u8string());
    const ULONGLONG returned = GetTickCount64();
    // With SND_NOSTOP another sound is refused for as long as the first one plays.
    while (!PlaySoundW(sound.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NOSTOP)) {
        ASSERT_LT(GetTickCount64() - returned, 60'000u);
        Sleep(10);
    }
    EXPECT_GT(GetTickCount64() - returned, 500u);
    PlaySoundW(nullptr, nullptr, 0);
}
