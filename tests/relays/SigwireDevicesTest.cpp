// Cameras, microphones and speakers in a room.
#include "SigwireTest.h"
#include "support/SoundServer.h"

#include <QElapsedTimer>

using namespace sigwire;

namespace {

// The index that select_speaker() takes; SoundServer::headphones names the same output on the
// sound server's side.
constexpr int headphones = 1;

class SigwireDevices : public SigwireTest
{
protected:
    SigwireDevices() { startClass(Teaching); }
};

} // namespace

TEST_F(SigwireDevices, AnOpenCameraReachesThoseWhoPullIt)
{
    qputenv("TOVA_TEST_CAMERAS", "1");
    EXPECT_EQ(ann->select_device(Camera2, 99), Failed);
    EXPECT_EQ(ann->select_device(Microphone, 0), Failed) << "there is no sound server";
    EXPECT_EQ(ann->select_speaker(0), Failed);
    ASSERT_EQ(ann->select_device(Camera1, 0), Ok);
    ann.takeAll();

    const user_media_t camera{2, Camera1};
    teacher->open_media(&camera);
    // Bob waits until the camera is announced before he pulls it. "2:1" is user 2, ann, with
    // Camera1.
    bob.takeUntil("new_media_coming 2:1");
    bob->pull_stream(&camera);
    ASSERT_SOON(bob.frameCount >= 3);
    EXPECT_EQ(bob.lastFrame().text("source"), "2:1");
    EXPECT_EQ(bob.lastFrame().width(), 640);
    // The teacher opened the camera but did not pull it, and opening alone brings no frames.
    EXPECT_EQ(teacher.frameCount, 0);
}

TEST_F(SigwireDevices, MicrophoneAndShareAreHeardTogetherByTheOthersOnly)
{
    SoundServer sound;
    sound.humIntoMicrophone(440);
    ASSERT_EQ(teacher->select_device(Microphone, 0), Ok);
    ASSERT_EQ(teacher->select_speaker(0), Ok);
    ASSERT_EQ(ann->select_speaker(headphones), Ok);
    // Silence first, so that a tone heard afterwards must come from what is opened below.
    ASSERT_TRUE(sound.waitForSilence(SoundServer::headphones));

    const user_media_t microphone{1, Microphone};
    teacher->open_media(&microphone);
    EXPECT_TRUE(sound.waitForTone(440, SoundServer::headphones));

    // A share in another format than the room's.
    teacher->start_share();
    // As a player does, it keeps a little ahead of the clock, also when its timer comes late.
    const auto piece = tone(1000, 100, 44100, 2);
    QElapsedTimer clock;
    clock.start();
    qint64 pieces = 0;
    QTimer player;
    player.callOnTimeout([&] {
        // Two pieces of 100 ms go out at the start. At 250 ms the bound is 2 + 2 = 4, so 400 ms
        // have been pushed; a late timer makes the loop push several at once. Each piece has 44100
        // / 10 = 4410 frames, the count that is passed.
        for (; pieces < clock.elapsed() / 100 + 2; ++pieces)
            teacher->push_share_audio(reinterpret_cast<const uint8_t*>(piece.data()), 4410, 2, 44100);
    });
    player.start(20);
    EXPECT_TRUE(sound.waitForTone(1000, SoundServer::headphones));
    EXPECT_TRUE(sound.waitForTone(440, SoundServer::headphones));
    // The teacher chose speaker 0, and neither his microphone nor his share may come out there.
    EXPECT_TRUE(sound.waitForSilence(SoundServer::speaker)) << "nobody hears himself";

    player.stop();
    // Both sources have to end before silence can come: the player is stopped, the microphone
    // closed.
    teacher->close_media(&microphone);
    EXPECT_TRUE(sound.waitForSilence(SoundServer::headphones));
}

TEST_F(SigwireDevices, TheDefaultSpeakerStandsInForOneThatIsGone)
{
    SoundServer sound;
    sound.humIntoMicrophone(440);
    teacher->select_device(Microphone, 0);
    // The failed choice must not leave ann without sound; the tone is expected at the default
    // output.
    EXPECT_EQ(ann->select_speaker(17), Failed);
    const user_media_t microphone{1, Microphone};
    teacher->open_media(&microphone);
    EXPECT_TRUE(sound.waitForTone(440, SoundServer::speaker));
}
