/*
 * Turns a service, a group, a method and parameters into a signed form post, and takes replies
 * apart. The address and the signing word come from one table indexed by the enum. The JSON
 * readers go through text, so that a number and its written form give the same result.
 */
#include "foundation/net/Service.h"

#include "BuildSettings.h"
#include "foundation/net/Signing.h"
#include "foundation/session/SessionGlobals.h"

#include <QJsonDocument>

namespace {

// The enum's number is the index into the table, so a new Service value needs its row at the same
// position.
struct ServiceWords {
    const char* path;
    const char* signing;
};

/// In the order of `Service`.
constexpr ServiceWords services[] = {
    {"aas", build::signingWordAas}, {"rms", build::signingWordRms}, {"mbs", build::signingWordMbs},
    {"cs", build::signingWordCs},   {"fms", build::signingWordFms}, {"qbs", build::signingWordQbs},
    {"cds", build::signingWordCds}, {"uds", build::signingWordUds},
};

} // namespace

QString serviceUrl(Service service)
{
    return QString("http://%1/%2/sys/execute").arg(session().serverHost, services[int(service)].path);
}

QString signingWord(Service service)
{
    return services[int(service)].signing;
}

QString serviceBody(Service service, const QString& group, const QString& method, QJsonObject params)
{
    // Must precede the signing, because signSource() reads values with toString(), which is empty
    // for a number. A flag of 2 is thus signed and sent as "2".
    for (QJsonValueRef value : params) {
        if (value.isDouble())
            value = jsonText(value);
    }
    // The signature is computed before the insert and so does not cover itself.
    params.insert("sign", signature(params, signingWord(service)));
    // All texts go into one arg() call; chained calls would take a "%2" inside an inserted text
    // for a place marker.
    return QString("service=%1&method=%2&params=%3")
        .arg(group, method, QString::fromUtf8(compactJson(params)));
}

QString uploadUrl(const QString& host)
{
    return QString("http://%1/uds/upload").arg(host.isEmpty() ? session().uploadHost : host);
}

void callService(Service service, const QString& group, const QString& method, const QJsonObject& params)
{
    (new NAManager)
        ->request(serviceUrl(service), serviceBody(service, group, method, params), NAManager::FormPost);
}

std::optional<QString> replyError(const QJsonObject& reply, const QString& networkText)
{
    if (reply.isEmpty())
        return networkText;
    // A reply with content but no message, such as {"body":{}}, counts as success.
    const QString message = reply["msg"].toString();
    return message.isEmpty() ? std::nullopt : std::optional(message);
}

QJsonObject replyBody(const QJsonObject& reply)
{
    return reply["body"].toObject();
}

int jsonInt(const QJsonValue& value, int fallback)
{
    bool isNumber = false;
    // 7 and "7" both give 7, while 7.5, an empty text and 3000000000, which overflows an int, give
    // the fallback.
    const int number = jsonText(value).toInt(&isNumber);
    return isNumber ? number : fallback;
}

QString jsonText(const QJsonValue& value)
{
    // Fifteen digits keep 1234567890 as it is, where the default of six would give 1.23457e+09.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
}

QByteArray compactJson(const QJsonObject& obj)
{
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}
