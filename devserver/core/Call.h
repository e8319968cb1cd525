// What a handler of the development server is asked, and what it can answer.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace devserver {

/// One request as it arrived.
struct Call {
    QString name;       ///< "course.joinClass" for a service call, else "upload" or "download"
    QJsonObject params; ///< without "sign"

    bool has(const QString& key) const { return params.contains(key); }
    QString text(const QString& key) const { return params.value(key).toString(); }
    int number(const QString& key) const { return text(key).toInt(); }
};

/// The envelope {"msg", "body"}. A handler returns its body as it is, or `refusal("why")`.
struct Reply {
    Reply() = default;
    Reply(const QJsonObject& object) : body(object) {}
    Reply(const QJsonArray& array) : body(array) {}

    QString msg;
    QJsonValue body = QJsonObject();
};

inline Reply refusal(const QString& msg)
{
    Reply reply;
    reply.msg = msg;
    return reply;
}

} // namespace devserver
