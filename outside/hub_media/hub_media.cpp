#include "hub_media/hub_media.h"

#include "wirekit/LibraryThread.h"
#include "wirekit/Link.h"
#include "wirekit/RecordingProtocol.h"

#include <QFile>
#include <QSemaphore>

using namespace wirekit;
using recording::Type;

namespace {

/// The longest that the destructor waits for the recorder to confirm the notice.
constexpr int confirmationWaitMs = 3000;

/// The recorder takes the room's sound from the classroom server itself, so only pictures go from here.
class RecorderClient final : public hub_media
{
public:
    RecorderClient(const QUrl& url, record_callback callback, void* context)
        : m_callback(callback), m_context(context)
    {
        m_thread.post([this, url] { open(url); });
    }

    ~RecorderClient() override
    {
        // Closing the connection could cut off a notice that is still on its way.
        if (m_finishing)
            m_settled.tryAcquire(1, confirmationWaitMs);
    }

    void start() override { send(Type::Start); }

    void set_rtmp_url(const char*) override {}

    void push_picture(const char* path) override
    {
        QFile file(QString::fromUtf8(path));
        if (file.open(QIODevice::ReadOnly) && file.size() <= maxPayloadSize(Lane::Recording))
            send({Type::Picture, {}, file.readAll()});
    }

    void stop_and_upload(const char* notice, int length) override
    {
        m_finishing = true;
        send({Type::Finish, {}, QByteArray(notice, length)});
    }

private:
    void send(const Packet& packet)
    {
        m_thread.post([this, packet] { m_link->send(packet); });
    }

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
        m_callback(m_context, message, nullptr);
    }

    const record_callback m_callback;
    void* const m_context;
    bool m_finishing = false;
    /// Released when the notice has arrived, or never can.
    QSemaphore m_settled;

    // Used on the library's thread only.
    Link* m_link = nullptr;
    std::optional<record_msg_t> m_lastReport;

    LibraryThread m_thread{"hub_media"}; // Last, so that it ends before the members it uses.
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
