// What chatwire and the chat relay say to each other.
#pragma once

#include <QtGlobal>

namespace wirekit::chat {

enum class Type : quint8 {
    Send = 1, ///< to the relay: {receiver} and the text
    Deliver,  ///< to a client: {sender} and the text
};

/// As a receiver: the whole room.
constexpr qint32 everybody = 0;
/// As a sender: the service itself.
constexpr qint32 service = 0;

} // namespace wirekit::chat
