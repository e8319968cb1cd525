/*
 * Records and plays voice notes and follows them through the progress reports. The fixture is the
 * player's listener and keeps the last position, the length and the number of ends in atomics,
 * which the tests poll while a note plays. Notes come either from the recorder, fed by a hum at
 * the microphone, or from writeTone(), which builds a file of signature and encoded sound.
 */
#include "voicenote/voicenote.h"
#include "support/SoundServer.h"
#include "support/Wait.h"
#include "voicenote/VoiceFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

class Voicenote : public testing::Test, public notify_progress2ui
{
protected:
    void notify_progress(unsigned now, unsigned length) override
    {
        // Stored before ends is raised, so a test that has seen the end also finds the length.
        total = length;
        current = now;
        ends += now == length;
    }

    void writeFile(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeTone(int milliseconds)
    {
        const auto samples = tone(440, milliseconds, voicenote::pcmFormat.rate);
        writeFile(voicenote::fileSignature() + voicenote::encode(samples.data(), samples.size()));
    }

    std::unique_ptr<libvoicenote_play> createPlayer()
    {
        // The player takes its path in GB2312, while the recorder takes the local encoding. The
        // file name is Chinese, so mixing them up would miss the file.
        const QByteArray encodedPath = QTextCodec::codecForName("GB2312")->fromUnicode(path);
        return std::unique_ptr<libvoicenote_play>(
            libvoicenote_play::create(this, encodedPath.constData(), 0));
    }

    QTemporaryDir folder;
    // Built from folder and so declared after it.
    const QString path = folder.filePath("语音.kw");
    std::atomic<unsigned> current{0};
    std::atomic<unsigned> total{0};
    std::atomic<int> ends{0};
};

} // namespace

TEST_F(Voicenote, ARecordingPlaysBackWithItsPitchAndLength)
{
    SoundServer sound;
    sound.humIntoMicrophone(660);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<libvoicenote_record> recorder(
        libvoicenote_record::create(path.toLocal8Bit().constData(), 0));
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(path).size() > 30000; }));
    // Deleting the recorder ends the recording, and the player needs the finished file.
    recorder.reset();
    // Gives the recording time and starts the clock again for the playback, which must not take
    // less than the length of the note.
    const qint64 recordedMs = clock.restart();

    const auto player = createPlayer();
    ASSERT_TRUE(player);
    player->play();
    EXPECT_TRUE(sound.waitForTone(660));
    ASSERT_TRUE(waitUntil([&] { return ends == 1; }));
    EXPECT_GT(total, 1800U);
    // The note cannot be longer than the time it was recorded in, give or take 100 ms.
    EXPECT_LE(total, recordedMs + 100);
    EXPECT_GE(clock.elapsed(), total);
}

TEST_F(Voicenote, PausesResumesSeeksAndStops)
{
    SoundServer sound;
    writeTone(60'000);
    const auto player = createPlayer();
    player->play();
    ASSERT_TRUE(sound.waitForTone(440));

    player->pause(libvoicenote_play::Pause);
    ASSERT_TRUE(sound.waitForSilence());
    const unsigned pausedAt = current;
    // Waiting for silence a second time lets some time pass in which the position must not move.
    ASSERT_TRUE(sound.waitForSilence());
    EXPECT_EQ(current, pausedAt);

    player->pause(libvoicenote_play::Resume);
    EXPECT_TRUE(sound.waitForTone(440));
    player->seek(50);
    // 50 is a percentage: half of 60 000 ms. Plain playback would need half a minute to get there.
    EXPECT_TRUE(waitUntil([&] { return current >= 30'000; }));

    player->stop();
    EXPECT_TRUE(sound.waitForSilence());
    // Stopping is not reported as reaching the end.
    EXPECT_EQ(ends, 0);
}

TEST_F(Voicenote, WithoutDevicesNothingRecordsButAFileStillEnds)
{
    EXPECT_FALSE(libvoicenote_record::create(path.toLocal8Bit().constData(), 0));
    // The refused recording leaves no empty file behind.
    EXPECT_FALSE(QFile::exists(path));

    writeTone(1000);
    // Cuts the note in mid-stream; what is left plays as 100 ms.
    ASSERT_TRUE(QFile::resize(path, 1609));
    const auto player = createPlayer();
    player->play();
    EXPECT_TRUE(waitUntil([&] { return ends == 1; }));
    EXPECT_EQ(total, 100U);
}

TEST_F(Voicenote, OtherFilesGiveNoPlayer)
{
    // No file has been written yet. The cases below are an empty file, one without the signature
    // and one with nothing after it.
    EXPECT_FALSE(createPlayer());
    for (const QByteArray& bytes : {QByteArray(), QByteArray(4000, 'R'), voicenote::fileSignature()}) {
        writeFile(bytes);
        EXPECT_FALSE(createPlayer());
    }
}
