// The wire form of a service call. It shares no code with the client, so that each checks the other.
#pragma once

#include "devserver/core/Call.h"

namespace devserver {

struct SignedCall {
    Call call;
    QString sign;
};

/// Reads "service=…&method=…&params=…". What is missing or unreadable stays empty.
SignedCall decodeForm(const QByteArray& form);

/// Whether the call was signed with the word of that service ("aas", "rms", …).
bool isSignedFor(const QString& service, const SignedCall& signedCall);

QByteArray encodeReply(const Reply& reply);

} // namespace devserver
