#include "devserver/core/Envelope.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>

namespace devserver {

SignedCall decodeForm(const QByteArray& form)
{
    QHash<QByteArray, QByteArray> fields;
    for (QByteArray field : form.split('&')) {
        const int equals = field.replace('+', ' ').indexOf('=');
        if (equals > 0)
            fields.insert(field.left(equals), QByteArray::fromPercentEncoding(field.mid(equals + 1)));
    }

    SignedCall result;
    result.call.name = QString::fromUtf8(fields.value("service") + '.' + fields.value("method"));
    result.call.params = QJsonDocument::fromJson(fields.value("params")).object();
    result.sign = result.call.params.take("sign").toString();
    return result;
}

bool isSignedFor(const QString& service, const SignedCall& signedCall)
{
    static const QHash<QString, QString> words = {
        {"aas", build::signingWordAas}, {"rms", build::signingWordRms}, {"mbs", build::signingWordMbs},
        {"cs", build::signingWordCs},   {"fms", build::signingWordFms}, {"qbs", build::signingWordQbs},
        {"cds", build::signingWordCds}, {"uds", build::signingWordUds}};
    if (!words.contains(service))
        return false;

    QStringList keys = signedCall.call.params.keys();
    keys.sort();
    QStringList pairs;
    for (const QString& key : keys)
        pairs.append(key + '=' + signedCall.call.text(key));
    pairs.append("key=" + words.value(service));

    const QByteArray digest = QCryptographicHash::hash(pairs.join('&').toUtf8(), QCryptographicHash::Md5);
    return signedCall.sign == QString::fromLatin1(digest.toHex().toUpper());
}

QByteArray encodeReply(const Reply& reply)
{
    return QJsonDocument({{"msg", reply.msg}, {"body", reply.body}}).toJson(QJsonDocument::Compact);
}

} // namespace devserver
