/*
 * Links one observer to a chat server. create() checks its arguments and makes a Connection, which
 * opens its link in work posted to a thread of its own. Messages to send are posted there too, and
 * the link's signals come back as calls to the observer.
 */
#include "chatwire/chatwire.h"

#include "wirekit/ChatProtocol.h"
#include "wirekit/LibraryThread.h"
#include "wirekit/Link.h"

#include <QDeadlineTimer>
#include <QDebug>

using namespace wirekit;

namespace qv8msg {
namespace {

/// Owners reconnect as soon as they hear of a failure; this keeps them from spinning on a dead server.
constexpr int earliestFailureMs = 1000;

// toInt() gives 0 for text that is no number or does not fit, so "12,13", "-5" and an empty string
// are all refused.
std::optional<qint32> parseReceivers(const QByteArray& receivers)
{
    if (receivers == "*")
        return chat::everybody;
    if (const int userId = receivers.toInt(); userId > 0)
        return userId;
    return std::nullopt;
}

class Connection final : public qv8msgs
{
public:
    Connection(msg_observer* observer, const QUrl& url) : m_observer(observer)
    {
        m_thread.post([this, url] { open(url); });
    }

    void send(const char* message, const char* receivers) override
    {
        // A copy, since the caller's buffer may be gone when the posted work runs.
        const QByteArray text(message);
        const auto receiver = parseReceivers(receivers);
        if (!receiver || text.size() > maxPayloadSize(Lane::Chat)) {
            qWarning() << "qv8msgs::send: dropped" << text.size() << "bytes for" << receivers;
            return;
        }
        m_thread.post([this, packet = Packet(chat::Type::Send, {*receiver}, text)] { m_link->send(packet); });
    }

private:
    void open(const QUrl& url)
    {
        m_link = new Link(Lane::Chat, m_thread.home());
        QObject::connect(m_link, &Link::opened, m_link, [this] {
            m_wasConnected = true;
            m_observer->connect2msgs_state(state_connected);
        });
        QObject::connect(m_link, &Link::received, m_link, [this](const Packet& packet) { deliver(packet); });
        QObject::connect(m_link, &Link::closed, m_link, [this] {
            // The time runs from the making of the Connection: a failure after 200 ms is held back
            // for 800 ms, one after 5 s is reported without delay.
            QTimer::singleShot(m_quietTime.remainingTime(), Qt::PreciseTimer, m_link,
                               [this] { reportEnd(); });
        });
        m_link->open(url);
    }

    void deliver(const Packet& packet)
    {
        // The payload belongs to the packet, so the observer must copy what it wants to keep.
        if (packet.is(chat::Type::Deliver, 1))
            m_observer->recieved_msg(packet.payload.constData(), packet.payload.size(), packet.numbers[0]);
        else
            m_link->drop();
    }

    void reportEnd()
    {
        // Tells the loss of a working connection from one that never opened. The flag is not
        // reset, because a Connection opens its link only once.
        if (m_wasConnected)
            m_observer->disconnect_from_msgs();
        else
            m_observer->connect2msgs_state(state_failed);
    }

    msg_observer* const m_observer;
    const QDeadlineTimer m_quietTime{earliestFailureMs, Qt::PreciseTimer};
    Link* m_link = nullptr;
    bool m_wasConnected = false;
    LibraryThread m_thread{"chatwire"}; // Last, so that it ends before the members it uses.
};

} // namespace

qv8msgs* qv8msgs::create(msg_observer* observer, unsigned userId, unsigned roomId, const char* host,
                         unsigned short port)
{
    const auto server = ServerAddress::from(host, port);
    // Checked before the Connection exists, so no thread has been started when null is returned.
    if (!observer || !server)
        return nullptr;
    return new Connection(observer, Endpoint{Lane::Chat, userId, roomId}.url(*server));
}

} // namespace qv8msg
