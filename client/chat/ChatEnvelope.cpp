#include "chat/ChatEnvelope.h"

#include <QJsonDocument>

namespace envelope {

namespace {
constexpr char TimeFormat[] = "yyyy-MM-dd hh:mm:ss";
}

int number(const QJsonObject& msg, const char* key)
{
    return msg[QLatin1String(key)].toString().toInt();
}

QString uuid(const QJsonObject& msg)
{
    return msg["uuid"].toString();
}

QString content(const QJsonObject& msg)
{
    return msg["content"].toString();
}

QDateTime sendTime(const QJsonObject& msg)
{
    return QDateTime::fromString(msg["msgSendTime"].toString(), TimeFormat);
}

QString timeText(const QDateTime& time)
{
    return time.toString(TimeFormat);
}

QString typeText(ChatType type)
{
    return QString::number(static_cast<int>(type));
}

std::optional<Control> control(const QJsonObject& msg)
{
    const QJsonDocument inner = QJsonDocument::fromJson(content(msg).toUtf8());
    if (!inner.isObject())
        return std::nullopt;
    return Control{uuid(inner.object()), content(inner.object())};
}

QJsonObject fromHistoryRow(const QJsonObject& row)
{
    const auto decimal = [&row](const char* key) { return QString::number(row[QLatin1String(key)].toInt()); };
    return {
        {"ccrId", decimal("ccrId")},
        {"content", row["ccrContent"].toString()},
        {"msgSendTime", row["createTime"].toString()},
        {"roomId", decimal("ciId")},
        {"sendUserId", decimal("uiId")},
        {"sendUserImg", row["uiHeadimg"].toString()},
        {"sendUserRole", "*"},
        {"sendUsername", row["uiNickname"].toString()},
        {"typeId", decimal("ccrType")},
        {"uuid", row["uuid"].toString()},
        {"voiceSeconds", decimal("voiceSeconds")},
    };
}

} // namespace envelope
