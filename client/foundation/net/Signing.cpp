/*
 * Joins the parameters and the word into one text, hashes it, and percent-encodes bytes for the
 * form body.
 */
#include "foundation/net/Signing.h"

#include <QCryptographicHash>
#include <QJsonObject>

std::string signSource(const QJsonObject& params, const QString& word)
{
    QString source;
    // QJsonObject iterates in key order, so b="2" and a="1" with the word W give "a=1&b=2&key=W",
    // whatever the order of insertion.
    for (auto param = params.begin(); param != params.end(); ++param)
        source += param.key() + '=' + param.value().toString() + '&';
    return (source + "key=" + word).toStdString();
}

QString signature(const QJsonObject& params, const QString& word)
{
    const QByteArray source = QByteArray::fromStdString(signSource(params, word));
    return QCryptographicHash::hash(source, QCryptographicHash::Md5).toHex().toUpper();
}

std::string urlEncode(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toPercentEncoding().toStdString();
}
