// devprobe, the system volume and the wave sounds, with a sound server and without any device.
#include "devprobe/devprobe.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/VolumeControl.h"
#include "mediacore/Sound.h"
#include "support/CameraPreview.h"
#include "support/SoundServer.h"
#include "support/Wait.h"

#include <QImage>

#include <atomic>
#include <mutex>

namespace {

// Works for cameras, speakers and microphones alike, as each has a name() of this form. The buffer
// starts full of 'x', so a name that is not written or not terminated shows up in the result.
template <typename Probe>
QString nameOf(Probe& probe, int index, int size = 256)
{
    QByteArray buffer(size, 'x');
    probe.name(index, buffer.data(), size);
    return QString::fromUtf8(buffer.constData());
}

} // namespace

TEST(Devprobe, TestCamerasShowDifferentPictures)
{
    qputenv("TOVA_TEST_CAMERAS", "2");
    // The previews outlive the cameras, so both last pictures can be compared after the cameras
    // are gone.
    CameraPreview previews[2];
    for (int i = 0; i < 2; ++i) {
        const std::unique_ptr<video_test> camera(video_test::create(CameraPreview::receive, &previews[i]));
        ASSERT_TRUE(camera);
        const int index = camera->count() - 2 + i; // They follow the computer's own.
        EXPECT_EQ(nameOf(*camera, index), QString("测试摄像头 %1").arg(i + 1));
        // Two such characters take six bytes in UTF-8 and leave no room for the terminator in a
        // buffer of six; the second has to go as a whole, not by one byte.
        EXPECT_EQ(nameOf(*camera, index, 6), "测") << "cut between two characters";
        // The count itself is the first index past the end.
        EXPECT_NE(camera->open(camera->count()), 0);
        ASSERT_EQ(camera->open(index), 0);
        camera->start();
        ASSERT_TRUE(waitUntil([&] { return previews[i].frames >= 3; }));
    }
    EXPECT_EQ(previews[0].frame.size(), QSize(640, 360));
    EXPECT_NE(previews[0].frame.pixel(10, 10), previews[1].frame.pixel(10, 10));
}

TEST(Devprobe, ListsTheDefaultSpeakerFirstAndHearsTheMicrophone)
{
    SoundServer sound;
    SoundServer::control({"set-default-sink", SoundServer::headphones});
    const std::unique_ptr<audio_playout_test> speakers(audio_playout_test::create());
    EXPECT_EQ(nameOf(*speakers, 0), "Headphones");
    EXPECT_EQ(nameOf(*speakers, 1), "Speaker");
    EXPECT_TRUE(hasAudioOutputDevice());

    // Starts at -1 to tell "nothing reported yet" from the 0 of a silent microphone. Declared
    // before the microphone, so it is still there while the microphone is being deleted.
    std::atomic<int> level{-1};
    const auto report = [](void* user, unsigned short vol) { *static_cast<std::atomic<int>*>(user) = vol; };
    std::unique_ptr<audio_test> microphone(audio_test::create(report, &level));
    EXPECT_EQ(nameOf(*microphone, 0), "Microphone");
    ASSERT_EQ(microphone->open(0), 0);
    microphone->start();
    EXPECT_TRUE(waitUntil([&] { return level == 0; }));
    sound.humIntoMicrophone(440);
    EXPECT_TRUE(waitUntil([&] { return std::abs(level - 16000) < 1000; })) << level;

    sound.kill();
    microphone.reset(); // Must not wait for the server that is gone.
}

TEST(SystemVolume, ReadsBackWhatWasSet)
{
    SoundServer sound;
    VolumeControl* volume = VolumeControl::instance();
    for (const int percent : {100, 0, 29, 53, 57, 59}) {
        ASSERT_TRUE(volume->SetMasterVolume(percent));
        // The cast cuts off decimals, so a volume that came back slightly below 0.29 would give
        // 28.
        EXPECT_EQ(static_cast<int>(volume->GetMasterVolume() * 100), percent);
    }
    EXPECT_FALSE(volume->SetMasterVolume(101));
    // 59 was the last value set above, so the refused 101 changed nothing.
    EXPECT_TRUE(SoundServer::control({"get-sink-volume", SoundServer::speaker}).contains("59%"));

    for (const bool mute : {true, false}) {
        ASSERT_TRUE(volume->SetMute(mute));
        EXPECT_EQ(volume->GetMute(), mute);
    }
}

TEST(WaveSound, TheTrophySoundIsFoundBesideTheProgramAndPlays)
{
    SoundServer sound;
    // Makes sure that the sound heard next comes from the file.
    ASSERT_TRUE(sound.waitForSilence());
    playSoundFile("trophy_music.wav");
    EXPECT_TRUE(sound.waitForSound());
    EXPECT_TRUE(sound.waitForSilence());
}

TEST(NoDevices, EverythingFailsQuietly)
{
    VolumeControl* volume = VolumeControl::instance();
    EXPECT_EQ(volume->GetMasterVolume(), 0.0F);
    EXPECT_TRUE(volume->GetMute());
    EXPECT_FALSE(volume->SetMute(false));
    EXPECT_FALSE(volume->SetMasterVolume(50));
    EXPECT_FALSE(hasAudioOutputDevice());

    // Without a microphone there is still an object, so its methods have to cope with having no
    // device.
    const std::unique_ptr<audio_test> microphone(audio_test::create(nullptr, nullptr));
    EXPECT_EQ(microphone->count(), 0);
    EXPECT_EQ(nameOf(*microphone, 0), "");
    EXPECT_NE(microphone->open(0), 0);
    // Starting after a failed open() must simply do nothing that ends the program.
    microphone->start();
}

TEST(Mixer, AddsVoicesClipsAndBoundsTheDelay)
{
    constexpr media::PcmFormat format{1000, 1}; // A sample a millisecond.
    media::Mixer mixer(format);
    const auto push = [&](int voice, int count, std::int16_t value) {
        mixer.push(voice, media::Samples(count, value).data(), count);
    };
    const auto pull = [&](int count) {
        // The -1 would show samples that the mixer did not write.
        media::Samples samples(count, -1);
        mixer.pull(samples.data(), samples.size());
        return samples;
    };

    push(1, 2, 100);
    push(1, 1, 30000);
    push(2, 1, 20);
    push(2, 3, 5000);
    // New sound is held back behind a reserve of silence, which has to be pulled first.
    EXPECT_EQ(pull(media::Mixer::reserveMs), media::Samples(media::Mixer::reserveMs, 0));
    // Pushes of one voice follow each other and the voices are added: 100 + 20 = 120, 100 + 5000 =
    // 5100, 30000 + 5000 is cut to 32767, then voice 2 alone gives 5000, and after it comes
    // silence.
    EXPECT_EQ(pull(5), (media::Samples{120, 5100, 32767, 5000, 0}));

    // Queues ten seconds of ones, then a single 7 as the newest sample. To be heard within the
    // limit, the 7 must not wait behind all of them, so older sound has to be dropped.
    for (int i = 0; i < 100; ++i)
        push(1, 100, 1);
    push(1, 1, 7);
    pull(media::Mixer::reserveMs);
    const media::Samples heard = pull(media::Mixer::maxDelayMs);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 7), 1) << "the newest sound is within the limit";
}

TEST(Resampler, KeepsAToneCleanAcrossOddPieces)
{
    for (const int rate : {8000, 44100, 96000}) {
        // One resampler serves all pieces of a rate, so whatever it keeps between calls is part of
        // the test.
        const auto resampler = media::backend()->createResampler({rate, 2}, media::roomSound);
        const auto input = tone(1000, 2000, rate, 2);
        media::Samples output;
        // 333 stereo frames last about 7.55 ms at 44100 Hz, so a piece ends in the middle of a 1
        // ms wave. Samples lost or doubled at the joins would weaken the tone.
        constexpr std::size_t piece = 2 * 333;
        for (std::size_t at = 0; at + piece <= input.size(); at += piece) {
            const auto converted = resampler->convert(&input[at], piece);
            output.insert(output.end(), converted.begin(), converted.end());
        }
        EXPECT_NEAR(strengthOf(1000, output), 1, 0.03) << rate;
    }
}
