// The recording server, the call that tells its address, and the filing of what it has recorded.
#include "devserver/calls/CloudDisk.h"
#include "devserver/calls/Courses.h"
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Uploads.h"
#include "devserver/recorder/Recording.h"
#include "devserver/relays/RelayServer.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace wirekit;

namespace devserver {
namespace {

constexpr uint personalChannel = 888;
constexpr int recordingResource = 9;

/// Lives on the relay thread.
class Recorder : public QWebSocketServer
{
public:
    // Takes the RelayServer from the backend, so that one has to be registered before the
    // recorder.
    explicit Recorder(Backend& backend)
        : QWebSocketServer("recorder", NonSecureMode), m_backend(backend),
          m_relays(backend.relay<RelayServer>())
    {
        connect(this, &QWebSocketServer::newConnection, this, &Recorder::acceptConnections);
        // Names no port, so the system picks a free one; the address can be put together only
        // after this.
        listen(QHostAddress::LocalHost);
        backend.addresses.recorder = QString("127.0.0.1:%1").arg(serverPort());
    }

private:
    void acceptConnections()
    {
        // One signal may stand for several waiting connections, so the loop goes on until none is
        // left.
        while (QWebSocket* socket = nextPendingConnection()) {
            const auto endpoint = Endpoint::parse(socket->requestUrl());
            // A link takes the socket over. Without one the socket would stay a child of the
            // server until the server ends, hence the deleteLater() below.
            if (endpoint && endpoint->lane == Lane::Recording)
                startRecording(*endpoint, new Link(Lane::Recording, socket, nullptr));
            else
                socket->deleteLater();
        }
    }

    void startRecording(const Endpoint& endpoint, Link* link)
    {
        // The name given here only supplies the suffix ".mp4"; the name that the user sees comes
        // with the end of the recording.
        const QString path = newUploadPath("recording.mp4");
        // Captures by value, since it runs when the recording ends, long after this method has
        // returned.
        const auto store = [this, endpoint, path](const QString& name) {
            return file(endpoint.userId, name, path);
        };
        auto* recording = new Recording(endpoint, link, uploadFile(m_backend, path), store, this);
        // The signal carries the sound of all rooms, and hear() picks out its own. The connection
        // ends with the recording.
        connect(m_relays, &RelayServer::roomSound, recording, &Recording::hear);
    }

    /// Puts the upload at `path` into the user's cloud disk, and tells the user.
    bool file(uint userId, const QString& name, const QString& path)
    {
        // An id of 0 means that nothing was filed. The false makes the recording count as failed,
        // and its file is removed.
        if (addResource(m_backend, int(userId), name, recordingResource, path) == 0)
            return false;
        const QJsonObject diskChanged{{"typeId", "404"},
                                      {"roomId", QString::number(personalChannel)},
                                      {"reviceUserId", QString::number(userId)},
                                      {"nrfParentId", "0"}};
        // The receiver is the user alone, so nobody else on the channel gets the message.
        m_relays->sendAsService(personalChannel, diskChanged, userId);
        return true;
    }

    Backend& m_backend;
    RelayServer* const m_relays;
};

} // namespace

void installRecorder(Backend& backend)
{
    backend.addRelay<Recorder>(backend);

    // Reads the address when the call comes, not when the handler is installed.
    backend.on("rms", "course.getRbuIpAndPort", [&backend](const Call& call) -> Reply {
        if (findCourse(backend.db, call.number("ciId")).isEmpty())
            return refusal("课程不存在");
        const QString& address = backend.addresses.recorder;
        return QJsonObject{{"rbuIpAddress", address.section(':', 0, 0)},
                           {"rbuPort", address.section(':', 1)}};
    });
}

} // namespace devserver
