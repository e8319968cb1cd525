#include "hub_media/hub_media.h"

#include "wirekit/LibraryThread.h"
#include "wirekit/Link.h"
#include "wirekit/RecordingProtocol.h"

#include <QFile>
#include <QSemaphore>
#include <QThreadPool>

#include <mutex>

using namespace wirekit;
using recording::Type;

namespace {

/// The longest that a finished recording's connection waits for the recorder to confirm the notice.
constexpr int confirmationWaitMs = 3000;

/// The connection to the recorder, on a thread of its own. The recorder takes the room's sound from the
/// classroom server itself, so only pictures go from here.
class Connection
{
public:
    Connection(const QUrl& url, record_callback callback, void* context)
        : m_callback(callback), m_context(context)
    {
        m_thread.post([this, url] { open(url); });
    }

    void send(const Packet& packet)
    {
        m_thread.post([this, packet] { m_link->send(packet); });
    }

    /// No report comes once this has returned.
    void silence()
    {
        const std::lock_guard lock(m_callbackMutex);
        m_callback = nullptr;
    }

    /// Blocks until the notice has arrived, or never can, but no longer than `milliseconds`.
    void awaitConfirmation(int milliseconds) { m_settled.tryAcquire(1, milliseconds); }

private:
    void open(const QUrl& url)
    {
        m_link = new Link(Lane::Recording, m_thread.home());
        QObject::connect(m_link, &Link::received, m_link, [this](const Packet& packet) { receive(packet); });
        QObject::connect(m_link, &Link::closed, m_link, [this] {
            m_settled.release();
            if (m_lastReport != record_uploaded)
                report(m_lastReport == record_connected ? record_disconnected : record_connect_failed);
        });
        m_link->open(url);
    }

    void receive(const Packet& packet)
    {
        if (packet.is(Type::Ready, 0) && !m_lastReport)
            report(record_connected);
        else if (packet.is(Type::Finished, 0))
            m_settled.release();
        else if (packet.is(Type::Stored, 0))
            report(record_uploaded);
        else
            m_link->drop();
    }

    void report(record_msg_t message)
    {
        m_lastReport = message;
        const std::lock_guard lock(m_callbackMutex);
        if (m_callback)
            m_callback(m_context, message, nullptr);
    }

    std::mutex m_callbackMutex;
    record_callback m_callback;
    void* const m_context;
    /// Released when the notice has arrived, or never can.
    QSemaphore m_settled;

    // Used on the library's thread only.
    Link* m_link = nullptr;
    std::optional<record_msg_t> m_lastReport;

    LibraryThread m_thread{"hub_media"}; // Last, so that it ends before the members it uses.
};

class RecorderClient final : public hub_media
{
public:
    RecorderClient(const QUrl& url, record_callback callback, void* context)
        : m_connection(std::make_unique<Connection>(url, callback, context))
    {}

    ~RecorderClient() override
    {
        m_connection->silence();
        // Closing the connection could cut off a notice that is still on its way. The owner, often a
        // window, is not kept waiting for that: the connection ends when the recorder has confirmed.
        if (m_finishing) {
            QThreadPool::globalInstance()->start([connection = m_connection.release()] {
                connection->awaitConfirmation(confirmationWaitMs);
                delete connection;
            });
        }
    }

    void start() override { m_connection->send(Type::Start); }

    void set_rtmp_url(const char*) override {}

    void push_picture(const char* path) override
    {
        QFile file(QString::fromUtf8(path));
        if (file.open(QIODevice::ReadOnly) && file.size() <= maxPayloadSize(Lane::Recording))
            m_connection->send({Type::Picture, {}, file.readAll()});
    }

    void stop_and_upload(const char* notice, int length) override
    {
        m_finishing = true;
        m_connection->send({Type::Finish, {}, QByteArray(notice, length)});
    }

private:
    std::unique_ptr<Connection> m_connection;
    bool m_finishing = false;
};

} // namespace

hub_media* hub_media::create(unsigned roomId, unsigned userId, const char*, unsigned short, video_format_t,
                             bool, const char* recordHost, unsigned short recordPort,
                             record_callback callback, void* context)
{
    const auto recorder = ServerAddress::from(recordHost, recordPort);
    if (!recorder || !callback)
        return nullptr;
    return new RecorderClient(Endpoint{Lane::Recording, userId, roomId}.url(*recorder), callback, context);
}
