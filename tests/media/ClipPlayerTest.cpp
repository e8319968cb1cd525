/*
 * Plays generated clips, from disk or from a local server, and checks what the player reports and
 * what can be heard. The fixture is the player's listener: its callbacks record progress, pictures
 * and sound under a mutex, and the tests poll copies of that record until something has happened.
 * Each picture carries its second as a shade of grey, so a test can tell from the last picture
 * where playback is.
 */
#include "clip_player/clip_player.h"
#include "devserver/DevServer.h"
#include "devserver/core/Uploads.h"
#include "foundation/audio/AudioOutput.h"
#include "mediacore/Sound.h"
#include "support/Paths.h"
#include "support/SoundServer.h"
#include "support/Wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

constexpr int frameRate = 10;
// Limits how long a video can be: second 39 has grey 234, and beyond second 42 the value would
// exceed 255.
constexpr int greyPerSecond = 6;

using Progress = std::pair<unsigned, unsigned>;

/// What a player has reported so far.
struct Seen {
    std::vector<Progress> progress;
    int frames = 0;
    QImage frame;
    media::Samples leftChannel;
    int rate = 0;

    // Also true for 0 of 0, which is what a source that cannot be played reports.
    bool hasEnded() const { return !progress.empty() && progress.back().first >= progress.back().second; }
    // Undoes the shading of writeVideo(). Rounding absorbs small errors from the compression: 168
    // and 166 both give 28. Without a picture the result is -1.
    int secondOfFrame() const
    {
        return frame.isNull() ? -1 : qRound(qGreen(frame.pixel(8, 8)) / double(greyPerSecond));
    }
};

class ClipPlayer : public testing::Test, public _video_play
{
protected:
    /// A tone of 440 Hz and grey pictures that tell their second by their brightness.
    QString writeVideo(int seconds, int soundSeconds)
    {
        const QString path = folder.filePath("课件.mp4");
        // A line of 322 pixels takes 966 bytes, which QImage pads to 968, so the line length has
        // to be passed along with each picture.
        QImage frame(322, 180, QImage::Format_RGB888);
        const auto movie =
            media::backend()->createMovie(path.toStdString(), {media::roomSound, 322, 180, frameRate});
        for (int second = 0; second < seconds; ++second) {
            // A soundSeconds below seconds leaves the end of the video silent while the pictures
            // go on.
            if (second < soundSeconds)
                movie->addSound(tone(440, 1000));
            const int grey = second * greyPerSecond;
            frame.fill(QColor(grey, grey, grey));
            for (int i = 0; i < frameRate; ++i)
                movie->addPicture({frame.constBits(), frame.width(), frame.height(), frame.bytesPerLine()});
        }
        // The file is read only after this, once the movie is complete.
        EXPECT_TRUE(movie->finish());
        return path;
    }

    /// Answers every request with `body`, announcing `missing` more bytes than it ever sends.
    QString serve(const QString& name, const QByteArray& body, int missing = 0)
    {
        http.listen(QHostAddress::LocalHost);
        // The server lives on the test's thread, so it answers only while that thread handles
        // events.
        QObject::connect(&http, &QTcpServer::newConnection, &http, [this, body, missing] {
            QTcpSocket* socket = http.nextPendingConnection();
            // The answer is sent on connection, without reading the request, so the name in the
            // address makes no difference to it.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size() + missing) +
                          "\r\n\r\n" + body);
            ++requests;
        });
        return QString("http://127.0.0.1:%1/%2").arg(http.serverPort()).arg(name);
    }

    void play(const QString& source, int speaker = 0)
    {
        player.reset(clip_player::create(source.toUtf8().constData(), this, speaker));
        // Cleared after the old player is deleted and before the new one starts, so old reports do
        // not mix with new ones.
        m_seen = {};
        player->start();
    }

    Seen seen()
    {
        const std::lock_guard lock(m_mutex);
        return m_seen;
    }

    bool waitForEnd()
    {
        return waitUntil([this] { return seen().hasEnded(); });
    }

    // The player has to go before the fixture is taken apart: m_mutex and m_seen are declared
    // after it and would be destroyed first, while callbacks could still arrive.
    void TearDown() override { player.reset(); }

    QTemporaryDir folder;
    QTcpServer http;
    int requests = 0;
    std::unique_ptr<clip_player> player;

private:
    void progress(unsigned curr, unsigned total) override
    {
        const std::lock_guard lock(m_mutex);
        m_seen.progress.emplace_back(curr, total);
    }

    void videoFrame(const void* rgb24, unsigned width, unsigned height) override
    {
        const std::lock_guard lock(m_mutex);
        // The image only refers to the given buffer, so copy() is needed to keep the picture.
        // Without a line length QImage expects lines padded to four bytes, which fits a width of
        // 324, as 3 * 324 = 972.
        m_seen.frame = QImage(static_cast<const uchar*>(rgb24), width, height, QImage::Format_RGB888).copy();
        ++m_seen.frames;
    }

    void voiceEnergy(unsigned short) override {}

    void voiceData(const unsigned char* pcm, int samples, int channels, int freq) override
    {
        const std::lock_guard lock(m_mutex);
        // samples counts per channel, so the left one is at every channels-th value.
        for (int i = 0; i < samples; ++i)
            m_seen.leftChannel.push_back(reinterpret_cast<const std::int16_t*>(pcm)[i * channels]);
        m_seen.rate = freq;
    }

    std::mutex m_mutex;
    Seen m_seen;
};

} // namespace

TEST_F(ClipPlayer, PlaysADownloadInRealTimeWithoutASpeaker)
{
    const QString address = serve("a.mp4", readFile(writeVideo(2, 2)));
    QElapsedTimer clock;
    clock.start();
    play(address);
    ASSERT_TRUE(waitForEnd());

    const Seen all = seen();
    // The clock was started before the player, so playing faster than real time would show here.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_EQ(all.progress, (std::vector<Progress>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_GE(all.frames, 5) << "only late pictures are left out";
    // The width of 322 comes out as 324, the next multiple of four.
    EXPECT_EQ(all.frame.size(), QSize(324, 180));
    EXPECT_NEAR(double(all.leftChannel.size()) / all.rate, 2.0, 0.1);
    EXPECT_GT(strengthOf(440, all.leftChannel, all.rate), 0.6);
}

TEST_F(ClipPlayer, PausesAndSeeksOnTheChosenSpeaker)
{
    SoundServer sound;
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    devserver::storeUpload(server.backend(), "/image/lesson.mp4", readFile(writeVideo(40, 40)));
    play("http://" + server.host() + "/uds/upload/image/lesson.mp4", 1);
    ASSERT_TRUE(sound.waitForTone(440, SoundServer::headphones));

    player->pause(true);
    ASSERT_TRUE(sound.waitForSilence(SoundServer::headphones));
    const Seen paused = seen();
    player->seek(70); // 28 s, which is between two key frames.
    ASSERT_TRUE(sound.waitForSilence(SoundServer::headphones));
    // Seeking while paused shows no picture and makes no sound; the new position takes effect on
    // resuming.
    EXPECT_EQ(seen().frames, paused.frames);

    player->pause(false);
    ASSERT_TRUE(waitUntil([&] { return seen().secondOfFrame() >= 28; }));
    // The first report after those from before the pause must already be the target, with none for
    // a second on the way there.
    EXPECT_EQ(seen().progress.at(paused.progress.size()), Progress(28, 40));

    player->seek(0);
    // Playback goes on between two checks, so the first few seconds all count.
    EXPECT_TRUE(waitUntil([&] { return seen().secondOfFrame() < 5; }));
    player->seek(100);
    EXPECT_TRUE(waitForEnd());
}

TEST_F(ClipPlayer, PicturesGoOnWhenTheSoundEndsEarly)
{
    play(writeVideo(2, 1));
    ASSERT_TRUE(waitForEnd());
    // Seconds count from 0, so this is a picture from the second without sound.
    EXPECT_EQ(seen().secondOfFrame(), 1);
}

TEST_F(ClipPlayer, PlaysTheTestTuneOnTheDefaultSpeakerWhenTheChosenOneIsGone)
{
    SoundServer sound;
    // There is no speaker with index 17.
    play(soundFilePath("testMusic.mp3"), 17);
    EXPECT_TRUE(sound.waitForSound());
    EXPECT_EQ(seen().progress.front(), Progress(0, 9));
}

TEST_F(ClipPlayer, WhatCannotOrMustNotBeReadEndsAtOnce)
{
    const QString video = writeVideo(1, 1);
    // A playable file for the script to name, so that following the script would show as progress.
    ASSERT_TRUE(QFile::copy(video, folder.filePath("plain.mp4")));
    QFile script(folder.filePath("script.mp4"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("ffconcat version 1.0\nfile plain.mp4\n");
    script.close();
    const QString playlist = serve("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" +
                                                    video.toUtf8() + "\n#EXT-X-ENDLIST\n");

    // In turn: no name, no file, a folder, a script that leads to another file, two protocol
    // prefixes in front of a good path, a downloaded playlist that points to a local file, and a
    // port where nothing is expected to listen.
    for (const QString& source :
         {QString(), folder.filePath("missing.mp4"), folder.path(), script.fileName(), "concat:" + video,
          "file:" + video, playlist, QString("http://127.0.0.1:1/a")}) {
        play(source);
        ASSERT_TRUE(waitForEnd()) << qPrintable(source);
        // The single report of 0 of 0 is both the start and the end.
        EXPECT_EQ(seen().progress, (std::vector<Progress>{{0, 0}})) << qPrintable(source);
    }
    // Only the playlist was fetched, and only once.
    EXPECT_EQ(requests, 1);
}

TEST_F(ClipPlayer, DeletingItDuringAStalledDownloadIsPrompt)
{
    // Sends 200 bytes of the video and announces a million more, so the player is left waiting for
    // data.
    play(serve("a.mp4", readFile(writeVideo(1, 1)).left(200), 1'000'000));
    // Without this wait the player might be deleted before its download has begun.
    ASSERT_TRUE(waitUntil([&] { return requests == 1; }));
    QElapsedTimer clock;
    clock.start();
    player.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(seen().progress.empty());
}
