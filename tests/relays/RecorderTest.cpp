// hub_media against the development server's recorder.
#include "SigwireTest.h"
#include "hub_media/hub_media.h"
#include "support/Movie.h"
#include "support/Paths.h"
#include "support/RawPeer.h"
#include "support/Recordings.h"
#include "support/SoundServer.h"
#include "wirekit/RecordingProtocol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>

using namespace wirekit;

namespace {

constexpr uint owner = seed::teacher.uiId;

class Recorder : public SigwireTest
{
protected:
    void connectTo(quint16 recorderPort)
    {
        // Without captures the lambda converts to a plain function pointer, so the log has to
        // travel as the `void*` given last to create(). The codes that the tests wait for: "0"
        // before start(), "1" when no connection comes about, "2" when a recording fails or the
        // server goes, "3" after an upload.
        const auto report = [](void* log, record_msg_t message, void*) {
            static_cast<CallLog*>(log)->add(QString::number(message));
        };
        client.reset(hub_media::create(room, owner, "127.0.0.1", port, video_format_720p, false, "127.0.0.1",
                                       recorderPort, report, &reports));
    }

    void startRecording()
    {
        connectTo(server.backend().addresses.recorder.section(':', 1).toUShort());
        reports.expect("0");
        client->start();
    }

    void pushPicture(const QColor& color, const char* format = "jpeg")
    {
        // A square, so that the 1280x720 movie has to leave bars beside it.
        QImage picture(800, 800, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = homePath("白板.jpg");
        picture.save(path, format);
        client->push_picture(path.toUtf8().constData());
        // The file is gone as soon as push_picture() has returned, so the library must have read
        // it by then.
        QFile::remove(path);
    }

    void upload(const QByteArray& notice) { client->stop_and_upload(notice.constData(), notice.size()); }

    // The path serves just to find the folder; a file of that name need not exist.
    int filesOnUploadHost() const { return QFileInfo(anyUpload).dir().entryList({"*.mp4"}).size(); }

    const QString anyUpload = devserver::uploadFile(server.backend(), "/image/any.mp4");
    // Declared before the client, and therefore destroyed after it: the client holds a pointer to
    // this log and may report until it is gone.
    CallLog reports;
    std::unique_ptr<hub_media> client;
};

} // namespace

TEST_F(Recorder, StoresPicturesAndSoundAlsoWhenTheClientGoesAtOnce)
{
    // Opened before the recording starts, so that the message about the finished upload cannot be
    // missed.
    RawClient personalChannel(port, {Lane::Chat, owner, 888});
    SoundServer sound;
    sound.humIntoMicrophone(440);
    startClass(sigwire::Tutoring);
    teacher->select_device(sigwire::Microphone, 0);
    const user_media_t microphone{1, sigwire::Microphone};
    teacher->open_media(&microphone);

    QElapsedTimer clock;
    clock.start();
    startRecording();
    QObject listener;
    int heardBytes = 0;
    QObject::connect(&relays(), &devserver::RelayServer::roomSound, &listener,
                     [&](uint, uint, int, const QByteArray& pcm) { heardBytes += pcm.size(); });
    pushPicture(Qt::red);
    ASSERT_SOON(heardBytes > 3 * SoundServer::rate); // A second and a half.
    pushPicture(Qt::blue);
    // PNG content under a .jpg name. The last frame is expected to be blue below, so this green
    // picture must not replace the one before it.
    pushPicture(Qt::green, "png");
    upload("nfrName=第一课,uiId=101,niId=1,ciId=1007");
    client.reset();
    const double seconds = clock.elapsed() / 1000.0;

    // The message on the owner's channel marks the upload as done; the movie is not read before
    // it.
    ASSERT_SOON(!personalChannel.packets.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(personalChannel.packets[0].payload)["typeId"], "404");
    const Movie movie(recordingFile(server, owner, "第一课"));
    EXPECT_GT(movie.seconds, 1);
    // The clock started before the recording did, so the movie cannot be longer than that, give or
    // take a second.
    EXPECT_LT(movie.seconds, seconds + 1);
    EXPECT_TRUE(containsTone(440, movie.sound));
    ASSERT_EQ(movie.lastFrame.size(), QSize(1280, 720));
    // Scaled to a height of 720, the square covers x from (1280 - 720) / 2 = 280 to 1000. So 640
    // lies in the blue and 100 in the bar beside it.
    EXPECT_GT(qBlue(movie.lastFrame.pixel(640, 360)), 230);
    EXPECT_LT(qBlue(movie.lastFrame.pixel(100, 360)), 20) << "the picture keeps its proportions";
}

TEST_F(Recorder, ItsOwnerIsNotKeptWaitingForTheRecorderToConfirm)
{
    RawServer recorder;
    connectTo(recorder.serverPort());
    QWebSocket* socket = recorder.accept();
    QVector<Packet> received;
    QObject::connect(socket, &QWebSocket::binaryMessageReceived,
                     [&](const QByteArray& bytes) { received.append(*Packet::decode(bytes)); });
    // The "0" is reported on this packet, which nobody but the test sends here.
    socket->sendBinaryMessage(Packet(recording::Type::Ready).encode());
    reports.expect("0");

    const QByteArray notice = "nfrName=第二课,uiId=101,niId=1,ciId=1007";
    upload(notice);
    QElapsedTimer clock;
    clock.start();
    client.reset();
    // This recorder never confirms, and the connection would have waited three seconds for it.
    EXPECT_LT(clock.elapsed(), 1500);
    // The client no longer exists at this point, yet its last packet must still arrive, with the
    // notice unchanged.
    ASSERT_SOON(!received.isEmpty());
    EXPECT_TRUE(received.last().is(recording::Type::Finish, 0));
    EXPECT_EQ(received.last().payload, notice);
}

TEST_F(Recorder, ReportsTheUploadToAClientThatStays)
{
    startRecording();
    upload("nfrName=a,uiId=101,niId=1,ciId=1007");
    reports.expect("3");
    EXPECT_FALSE(Movie(recordingFile(server, owner, "a")).lastFrame.isNull());
}

TEST_F(Recorder, KeepsNothingWithoutANoticeOfTheOwnUser)
{
    const int before = filesOnUploadHost();
    startRecording();
    // Checked without waiting: the file is there once startRecording() returns.
    EXPECT_EQ(filesOnUploadHost(), before + 1);
    client.reset();
    EXPECT_SOON(filesOnUploadHost() == before);

    startRecording();
    // The notice names user 102 where the accepted ones name 101.
    upload("nfrName=a,uiId=102,niId=1,ciId=1007");
    reports.expect("2");
    EXPECT_SOON(filesOnUploadHost() == before);
}

TEST_F(Recorder, ReportsAServerThatIsNotThereOrGoesAway)
{
    // Port 0 is refused by create() itself, while port 1 yields a client that reports its failure
    // later.
    connectTo(0);
    EXPECT_FALSE(client);
    connectTo(1);
    reports.expect("1");

    startRecording();
    server.stop();
    reports.expect("2");
}
