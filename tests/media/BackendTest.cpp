// The media back end: loaded on first use, and without it the media objects are simply not there.
#include "clip_player/clip_player.h"
#include "devprobe/devprobe.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/session/Files.h"
#include "voicenote/VoiceFile.h"
#include "voicenote/voicenote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Looks for the name in the list of files mapped into this process. Part of a name is enough, so
// the version in a library's file name does not matter; a list that cannot be opened counts as not
// mapped.
bool isMapped(const char* library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// A listener that ignores everything, so that the create functions below are not refused for want
// of one.
struct Deaf final : _video_play, notify_progress2ui {
    void progress(unsigned, unsigned) override {}
    void videoFrame(const void*, unsigned, unsigned) override {}
    void voiceEnergy(unsigned short) override {}
    void voiceData(const unsigned char*, int, int, int) override {}
    void notify_progress(unsigned, unsigned) override {}
};

/// Set in the copy of this program that runs without the module.
constexpr char inCopy[] = "TOVA_TEST_WITHOUT_MEDIA";

} // namespace

TEST(MediaBackend, IsLoadedOnFirstUse)
{
    // Holds only as long as nothing earlier in this process has used the back end, since the check
    // covers the whole process.
    EXPECT_FALSE(isMapped("libavcodec"));
    EXPECT_FALSE(isMapped("libSDL2"));
    const std::unique_ptr<audio_playout_test> speakers(audio_playout_test::create());
    ASSERT_TRUE(speakers);
    EXPECT_TRUE(isMapped("libavcodec"));
    EXPECT_TRUE(isMapped("libSDL2"));
}

TEST(MediaBackend, WithoutItEveryCreateGivesNull)
{
    // The same test runs twice: the copy started below finds the variable set, does the real
    // checks here and returns before it could start a copy of its own.
    if (qEnvironmentVariableIsSet(inCopy)) {
        const QString voice = QDir::home().filePath("a.kw");
        // Sound data follows the signature because a file with the signature alone gives no player
        // even with the back end.
        saveFile(voice, voicenote::fileSignature() + QByteArray(16000, '\0'));
        const QByteArray video = QDir::home().filePath("missing.mp4").toUtf8();
        Deaf deaf;

        // Each result goes into a unique_ptr, so an object that is created against expectation is
        // still deleted.
        EXPECT_FALSE(std::unique_ptr<video_test>(video_test::create(nullptr, nullptr)));
        EXPECT_FALSE(std::unique_ptr<audio_test>(audio_test::create(nullptr, nullptr)));
        EXPECT_FALSE(std::unique_ptr<audio_playout_test>(audio_playout_test::create()));
        EXPECT_EQ(hasAudioOutputDevice(), 0);
        EXPECT_FALSE(std::unique_ptr<clip_player>(clip_player::create(video.constData(), &deaf, 0)));
        EXPECT_FALSE(std::unique_ptr<libvoicenote_play>(libvoicenote_play::create(&deaf, voice.toUtf8(), 0)));
        EXPECT_FALSE(std::unique_ptr<libvoicenote_record>(libvoicenote_record::create(voice.toUtf8(), 0)));
        return;
    }

    // The module is looked for beside the program, so a copy of the program elsewhere has none.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(inCopy, "1");
    child.setProcessEnvironment(environment);
    // Error output is merged in as well, so that a failure message below shows all that the copy
    // printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Keeps the copy to this one test.
    child.start(copy, {"--gtest_filter=MediaBackend.WithoutItEveryCreateGivesNull"});
    ASSERT_TRUE(child.waitForFinished(60'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // The exit code is not enough: it would also be 0 if the filter matched no test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
