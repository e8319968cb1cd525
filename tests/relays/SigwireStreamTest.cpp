/*
 * Pushes pictures and sound into a running share and checks what reaches clients that pull, raw
 * members that see the bare packets, and the recorder's tap. The fixture starts the class first
 * and the share second, since a share is refused outside a class. Frames may be dropped on the
 * way, so tests recognise them by width or colour and wait for that instead of counting pushes. To
 * show that something does not arrive, they wait for a later event that does and then look at the
 * silent side.
 */
#include "SigwireTest.h"
#include "wirekit/ClassProtocol.h"
#include "wirekit/StreamLink.h"

#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>

using namespace sigwire;
using namespace wirekit;

namespace {

/// A bare participant with its video and sound lanes. It never confirms what it is sent.
struct RawMember {
    RawMember(quint16 port, uint userId, uint roomId, int devices = 0)
        : signalling(port, {Lane::Signalling, userId, roomId, devices}),
          video(port, {Lane::Video, userId, roomId, 0, ticket()}),
          sound(port, {Lane::Sound, userId, roomId, 0, ticket()})
    {}

    // The first signalling packet carries the number that the other two lanes must show. If none
    // comes, value() yields 0 after the failed expectation instead of reading past the end.
    qint32 ticket()
    {
        EXPECT_SOON(!signalling.packets.isEmpty());
        return signalling.packets.value(0).numbers.value(0);
    }

    // Must stay the first member: members are initialised in this order, and ticket() reads this
    // one while the other two are being built.
    RawClient signalling;
    RawClient video;
    RawClient sound;
};

class SigwireStream : public SigwireTest
{
protected:
    SigwireStream()
    {
        startClass(Teaching);
        teacher->start_share();
        forgetAll();
    }

    void push(const QImage& frame)
    {
        EXPECT_EQ(
            teacher->push_share_frame(frame.bits(), frame.width(), frame.height(), frame.bytesPerLine()), Ok);
    }

    /// A frame that is known by its width.
    void pushWidth(int width)
    {
        QImage frame(width, 48, QImage::Format_RGB888);
        frame.fill(Qt::gray);
        push(frame);
    }

    void pull(RoomProbe& probe)
    {
        // The lines are taken after the request so that the pull is through before a test pushes
        // its next frame.
        probe->pull_stream(&share);
        probe.takeAll();
    }

    const user_media_t share{1, Share};
};

} // namespace

TEST_F(SigwireStream, AFrameOfWidth642ArrivesUnshearedAtThoseWhoPullIt)
{
    // A row has 642 * 3 = 1926 bytes, which QImage pads to 1928. Code that took one number for the
    // other would shift each row by two more bytes and slant the picture.
    QImage frame(642, 360, QImage::Format_RGB888);
    frame.fill(Qt::blue);
    QPainter(&frame).fillRect(320, 0, 322, 360, Qt::red);
    pull(teacher);
    pull(ann);
    push(frame);

    for (RoomProbe* probe : {&teacher, &ann}) {
        ASSERT_SOON(probe->frameCount == 1);
        const QImage seen = probe->lastFrame();
        ASSERT_EQ(seen.size(), frame.size());
        EXPECT_EQ(seen.text("source"), "1:4");
        // Rows from top to bottom, because a slant grows with y. The columns keep ten pixels away
        // from the border at 320, and 641 is the last one.
        for (const int y : {0, 1, 2, 181, 359}) {
            EXPECT_GT(seen.pixelColor(310, y).blue(), 240) << y;
            EXPECT_GT(seen.pixelColor(330, y).red(), 240) << y;
            EXPECT_GT(seen.pixelColor(641, y).red(), 240) << y;
        }
    }
    EXPECT_EQ(bob.frameCount, 0);

    pull(bob);
    EXPECT_SOON(bob.frameCount == 1) << "a new pull gets the picture that stands";

    ann->stop_stream(&share);
    ann.takeAll();
    pushWidth(100);
    // Once the two others have the new frame, ann's unchanged count shows that her stop took
    // effect.
    ASSERT_SOON(bob.lastFrame().width() == 100 && teacher.lastFrame().width() == 100);
    EXPECT_EQ(ann.frameCount, 1);
}

TEST_F(SigwireStream, FramesOfOneSizeArriveAsTheyWerePushedThoughTheSenderReusesItsPixels)
{
    pull(ann);
    const auto seenAs = [&](QColor colour) {
        const QImage seen = ann.lastFrame();
        const QColor centre = seen.isNull() ? QColor() : seen.pixelColor(seen.width() / 2, seen.height() / 2);
        // The three channel differences together must stay below 60, which allows for a lossy
        // encoding. Before the first frame the colour is invalid and counts as black, 255 away
        // from each colour used here.
        return std::abs(centre.red() - colour.red()) + std::abs(centre.green() - colour.green()) +
                   std::abs(centre.blue() - colour.blue()) <
               60;
    };
    QImage frame(101, 60, QImage::Format_RGB888); // rows with a gap at their ends
    // The second green is satisfied by the first, which still shows; the blue after it proves that
    // a repeated picture does not stall the stream.
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::red, Qt::green, Qt::green, Qt::blue}) {
        frame.fill(colour);
        push(frame);
        frame.fill(Qt::black); // The stream has its own copy.
        ASSERT_SOON(seenAs(colour)) << colour.name().toStdString();
    }
}

TEST_F(SigwireStream, ASlowReceiverLosesFramesButNeitherSignallingNorTheLastFrame)
{
    QSemaphore gate;
    // Holds ann inside her frame callback, as a receiver that cannot keep up would be.
    ann.onFrame = [&] { gate.acquire(); };
    // Ann outlives this test but her callback refers to the gate, so she must be released and
    // destroyed before it goes. Being declared after the gate, this guard runs first, also when an
    // assertion returns early.
    const auto cleanUp = qScopeGuard([&] {
        gate.release(1000);
        ann.destroyClient();
    });
    pull(ann);
    pull(bob);

    for (int width = 100; width <= 140; ++width) {
        pushWidth(width);
        // Waiting for bob each time makes sure that all 41 frames really pass the relay while ann
        // is stuck.
        ASSERT_SOON(bob.lastFrame().width() == width);
    }
    teacher->p2p(2, "hello", 5);
    ann.expect("p2p_msg 1 hello");

    gate.release(1000);
    ASSERT_SOON(ann.lastFrame().width() == 140);
    // A few may have been on their way before the relay began to hold frames back; the rest of the
    // 41 must have been skipped.
    EXPECT_LE(ann.frameCount, 4);
}

TEST_F(SigwireStream, SoundGoesToTheOthersAndToTheRecorder)
{
    RawMember cat(port, 4, room);
    QByteArray recorded;
    QObject context;
    QObject::connect(&relays(), &devserver::RelayServer::roomSound, &context,
                     [&](uint, uint, int, const QByteArray& pcm) { recorded += pcm; });

    QByteArray pcm(10000 * 2 * 2, 0); // More than one packet holds.
    // The bytes count up and wrap after 256, so a lost or misplaced piece shows in the comparison.
    std::iota(pcm.begin(), pcm.end(), 0);
    ASSERT_EQ(teacher->push_share_audio(reinterpret_cast<const uint8_t*>(pcm.data()), 10000, 2, 44100), Ok);

    // The 40000 bytes arrive in three packets, which joined in order must give the original again.
    ASSERT_SOON(cat.sound.packets.size() == 3 && recorded.size() == pcm.size());
    QByteArray heard;
    for (const Packet& packet : cat.sound.packets) {
        EXPECT_TRUE(packet.numbers == (QVector<qint32>{1, Share, 2, 44100}));
        heard += packet.payload;
    }
    EXPECT_TRUE(heard == pcm);
    EXPECT_TRUE(recorded == pcm);
}

TEST_F(SigwireStream, NobodyIsHeardThroughAClosedMicrophoneOrInAnothersName)
{
    RawMember cat(port, 4, room, Microphone), dan(port, 5, room);
    cat.sound.send({StreamType::Sound, {4, Microphone, 1, 8000}, "closed"});
    cat.sound.send({StreamType::Sound, {1, Share, 1, 8000}, "forged"});
    // The relay answers refused packets too. Both answers are awaited before the microphone opens,
    // or "closed" might still be passed on as sound from an open one.
    ASSERT_SOON(cat.sound.packets.size() == 2);

    cat.signalling.send({classroom::Request::OpenMedia, {4, Microphone}});
    ann.takeUntil("new_media_coming 4:2");
    cat.sound.send({StreamType::Sound, {4, Microphone, 1, 8000}, "open"});
    ASSERT_SOON(!dan.sound.packets.isEmpty());
    // Being the first packet that dan gets, it also proves that neither earlier one reached him.
    EXPECT_EQ(dan.sound.packets[0].payload, "open");

    // Flipping the lowest bit gives a ticket that is sure to differ from the right one.
    RawClient intruder(port, {Lane::Sound, 4, room, 0, cat.ticket() ^ 1});
    EXPECT_SOON(intruder.isClosed());
    // A malformed packet on the sound lane costs the member its whole presence, not just that
    // lane.
    cat.sound.send({StreamType::Sound, {4, Microphone, 0, 8000}, "no channels"});
    ann.expect("close_media 4:2 | user_leave_room 4");
}

TEST_F(SigwireStream, ABrokenPictureCostsItsReceiversNothing)
{
    RawMember cat(port, 4, room, Camera1);
    cat.signalling.send({classroom::Request::OpenMedia, {4, Camera1}});
    ann.takeUntil("new_media_coming 4:1");
    const user_media_t camera{4, Camera1};
    ann->pull_stream(&camera);
    pull(ann);
    cat.video.send({StreamType::Frame, {4, Camera1}, "\xff\xd8 no picture"});
    // The answer shows that the relay has dealt with the broken picture before the good one is
    // pushed.
    ASSERT_SOON(!cat.video.packets.isEmpty());

    pushWidth(100);
    ASSERT_SOON(ann.frameCount > 0);
    EXPECT_EQ(ann.lastFrame().text("source"), "1:4");
    // No line at all, so the broken picture did not cost ann her connection.
    EXPECT_EQ(ann.takeAll(), "");
}

TEST_F(SigwireStream, AClientIsSilentOnceDestroyedInTheMiddleOfTraffic)
{
    const QByteArray pcm(4000, 1);
    int width = 100;
    const auto makeTraffic = [&] {
        pushWidth(++width);
        teacher->p2all("stroke", 6);
        teacher->push_share_audio(reinterpret_cast<const uint8_t*>(pcm.data()), 1000, 2, 44100);
    };
    pull(bob);

    for (int round = 0; round < 10; ++round) {
        RoomProbe(port, 5, room).destroyClient(); // Before it has even connected.
        const auto visitor = enter(4);
        pull(*visitor);
        // The condition is evaluated again and again, and each time sends new traffic until the
        // visitor has seen three frames.
        ASSERT_SOON((makeTraffic(), visitor->frameCount > 2));
        visitor->destroyClient();
        const int heard = visitor->lines().size() + visitor->frameCount;

        makeTraffic();
        // Bob has the newest width, so the traffic went through; the visitor's count must not have
        // moved meanwhile.
        ASSERT_SOON(bob.lastFrame().width() == width);
        EXPECT_EQ(visitor->lines().size() + visitor->frameCount, heard);
    }
    makeTraffic();
    server.stop();
    bob.takeUntil("disconnect_from_mcu");
}
