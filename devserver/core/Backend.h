// What the groups of calls plug into: the state, the table of handlers and a thread for the relays.
#pragma once

#include "devserver/core/Call.h"
#include "devserver/core/Database.h"

#include <QHash>
#include <QThread>

#include <functional>
#include <memory>

namespace devserver {

/// Where the relays listen, each as "host:port". A relay enters its own while it is installed.
struct Addresses {
    QString http;
    QString chat = "127.0.0.1:0";
    QString files = "127.0.0.1:0";
    QString classroom = "127.0.0.1:0";
    QString recorder = "127.0.0.1:0";
};

/// Owned by `DevServer`. Handlers and relays are added before the first request is served, never later.
class Backend
{
public:
    using Handler = std::function<Reply(const Call&)>;

    explicit Backend(const QString& stateDir);
    ~Backend();

    Database db;
    Addresses addresses;

    /// A folder inside the state folder, made when missing, with a trailing "/".
    QString folder(const QString& name) const;

    /// Answers a call such as ("rms", "course.joinClass"). Handlers run on the HTTP threads, one at a time,
    /// each inside a transaction and only after the signature was checked.
    void on(const QString& service, const QString& name, Handler handler);
    Reply dispatch(const QString& service, const Call& call);

    /// Makes a QObject that needs an event loop on the relay thread; it is destroyed there at the end.
    template <typename Relay, typename... Args>
    Relay* addRelay(Args&&... args)
    {
        Relay* relay = nullptr;
        runOnRelayThread([&] {
            relay = new Relay(std::forward<Args>(args)...);
            relay->setParent(m_relays.get());
        });
        m_relayList.append(relay);
        return relay;
    }

    /// The relay of that class, or null. It lives on the relay thread.
    template <typename Relay>
    Relay* relay() const
    {
        for (QObject* candidate : m_relayList) {
            if (auto* found = dynamic_cast<Relay*>(candidate))
                return found;
        }
        return nullptr;
    }

    /// Runs `work` on the relay thread and waits for it. Not for handlers: they hold the database, which a
    /// relay may be waiting for.
    void runOnRelayThread(const std::function<void()>& work);
    /// The same without waiting.
    void postToRelayThread(std::function<void()> work);

private:
    QString m_stateDir;
    QHash<QString, Handler> m_handlers;
    QThread m_relayThread;
    std::unique_ptr<QObject> m_relays;
    QObjectList m_relayList;
};

} // namespace devserver
