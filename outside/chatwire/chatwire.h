// The client of the message service: one connection a room, which sends and receives UTF-8 texts.
#pragma once

namespace qv8msg {

/// The states that `msg_observer::connect2msgs_state` reports.
enum connection_state { state_failed = 0, state_connected = 1 };

/// Hears from a connection, on a thread of the library. It must outlive the connection, and must not delete
/// the connection from inside a call.
class msg_observer
{
public:
    /// A text for this user, "keepAlive" among them. `text` ends in a zero byte and is valid during the call
    /// only. `senderId` is 0 for the service.
    virtual void recieved_msg(const char* text, unsigned length, unsigned senderId) = 0;
    virtual void connect2msgs_state(int state) = 0;
    virtual void disconnect_from_msgs() = 0;

protected:
    ~msg_observer() = default;
};

/// One user's connection to one room. Neither a failure nor a loss is reported within a second of `create`,
/// so the owner may replace the connection at once when it hears of one.
class qv8msgs
{
public:
    /// Starts to connect. The caller owns the result, which is null when the address cannot be a server's.
    static qv8msgs* create(msg_observer* observer, unsigned userId, unsigned roomId, const char* host,
                           unsigned short port);

    /// Closes the connection. Once this has returned the observer is not called again.
    virtual ~qv8msgs() = default;

    /// `receivers` is "*" for the whole room, the sender included, or a decimal user id for every connection
    /// of that user. A text sent while the connection is still being made goes out when it is up.
    virtual void send(const char* message, const char* receivers) = 0;
};

} // namespace qv8msg
