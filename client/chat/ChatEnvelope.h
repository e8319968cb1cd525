#pragma once

#include "chat/ChatType.h"

#include <QDateTime>
#include <QJsonObject>

#include <optional>

/// Reading chat envelopes, whose values are all JSON strings (docs/chat.md).
namespace envelope {

/// The decimal text under `key` as a number; 0 when it is missing, malformed or a JSON number.
int number(const QJsonObject& msg, const char* key);

QString uuid(const QJsonObject& msg);
QString content(const QJsonObject& msg);

/// Invalid when the envelope has no well-formed time.
QDateTime sendTime(const QJsonObject& msg);
QString timeText(const QDateTime& time);

/// The "typeId" text of a type.
QString typeText(ChatType type);

/// What a recall or delete message asks for.
struct Control {
    QString targetUuid;
    QString notice;
};

/// Nothing when the message's content is not a JSON object.
std::optional<Control> control(const QJsonObject& msg);

/// The envelope that a row of the chat history stands for.
QJsonObject fromHistoryRow(const QJsonObject& row);

} // namespace envelope
