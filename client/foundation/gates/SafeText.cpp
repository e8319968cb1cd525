/*
 * Independent filters over text: an address check by scheme and host, an escaper for tool tips,
 * and a recursive copy of a JSON object that drops members by key or value before it is printed.
 */
#include "foundation/gates/SafeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int maxLoggedLength = 4000;

// The pattern may match any part of a key in any case, so "userPassword" and "pushUrl" both count.
bool isSecret(const QString& key, const QJsonValue& value)
{
    static const QRegularExpression secretKey(
        "pwd|pass|ticket|sign|token|secret|ver[iy]f[iy]|code|rtmp|stream|push",
        QRegularExpression::CaseInsensitiveOption);
    return key.contains(secretKey) || value.toString().contains("rtmp://", Qt::CaseInsensitive);
}

QJsonValue withoutSecrets(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray kept;
        for (const QJsonValue element : value.toArray())
            kept.append(withoutSecrets(element));
        return kept;
    }
    if (value.isObject()) {
        const QJsonObject members = value.toObject();
        QJsonObject kept;
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (!isSecret(member.key(), member.value()))
                kept.insert(member.key(), withoutSecrets(member.value()));
        }
        return kept;
    }
    return value;
}

} // namespace

bool isHttpUrl(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (parsed.scheme() == "http" || parsed.scheme() == "https");
}

QString plainToolTip(const QString& text)
{
    if (!text.contains('<') && !text.contains('&'))
        return text;
    // The paragraph tag makes Qt treat the text as rich text for certain; "a<b" then shows as
    // typed, and "pre" keeps its blanks and line breaks.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QString forLog(const QJsonObject& obj)
{
    const QJsonDocument document(withoutSecrets(obj).toObject());
    // The cut comes last, so a long line can end in the middle of the JSON.
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact)).left(maxLoggedLength);
}
