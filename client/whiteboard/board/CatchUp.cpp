/*
 * Packs a board's content into numbered parts and puts them together again on the joiner's side.
 * On both sides note() sees the applied messages: the giver needs the newest one to stamp his
 * parts, and the joiner records his until he has caught up. unpack() takes the parts in order and,
 * after the last, returns the content followed by the recorded changes that the stamp shows to be
 * newer.
 */
#include "whiteboard/board/CatchUp.h"

#include "whiteboard/BoardProtocol.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace board {

namespace {

constexpr int partBytes = 16 * 1024;
constexpr int maxPartCount = 20000;
constexpr int maxRememberedChanges = 500;

/// True for the messages that leave a lasting trace.
bool isChange(const QJsonObject& message)
{
    switch (typeOf(message)) {
    case MessageType::Picture:
    case MessageType::Undo:
    case MessageType::View:
    case MessageType::Stroke:
    case MessageType::Text:
    case MessageType::PenColor:
    case MessageType::PenWidth:
    case MessageType::Clear:
    case MessageType::Blank:
        return true;
    default:
        return false;
    }
}

QByteArray compact(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QString fingerprint(const QJsonObject& message)
{
    // This works across boards because QJsonObject keeps its keys sorted: equal fields give equal
    // text, whatever order they were added in.
    return QCryptographicHash::hash(compact(message), QCryptographicHash::Md5).toHex();
}

/// The messages as the texts of JSON arrays of about `partBytes` each.
QList<QByteArray> split(const QList<QJsonObject>& messages)
{
    QList<QByteArray> parts;
    for (const QJsonObject& message : messages) {
        const QByteArray text = compact(message);
        // A message is never cut, so one larger than partBytes gets a part to itself. Joined
        // messages can exceed the limit by two bytes, the comma and the closing bracket.
        if (parts.isEmpty() || parts.last().size() + text.size() > partBytes)
            parts << '[' + text;
        else
            parts.last() += ',' + text;
    }
    for (QByteArray& part : parts)
        part += ']';
    return parts;
}

} // namespace

void CatchUp::note(const QJsonObject& message)
{
    if (!isChange(message))
        return;
    // This is kept up to date even after catching up, because pack() stamps its parts with it.
    m_lastChange = message;
    if (m_caughtUp)
        return;
    // The oldest change gives way when the list is full.
    if (m_changesSinceJoining.size() == maxRememberedChanges)
        m_changesSinceJoining.removeFirst();
    m_changesSinceJoining << message;
}

QList<QJsonObject> CatchUp::pack(const QList<QJsonObject>& content, int senderId) const
{
    const QList<QByteArray> parts = split(content);
    QJsonObject message = makeMessage(MessageType::Content, senderId);
    message["partCount"] = QString::number(parts.size());
    message["lastChange"] = fingerprint(m_lastChange);

    QList<QJsonObject> messages;
    for (const QByteArray& part : parts) {
        message["part"] = QString::number(messages.size() + 1);
        message["content"] = QString::fromUtf8(part);
        messages << message;
    }
    return messages;
}

QList<QJsonObject> CatchUp::unpack(const QJsonObject& part)
{
    const int number = part["part"].toString().toInt();
    const int count = part["partCount"].toString().toInt();
    // Part 1 always starts afresh and drops whatever an unfinished series has left.
    if (number == 1) {
        m_unpacked.clear();
        m_partsUnpacked = 0;
    }
    // Only the next part in order is taken. After part 1 of 3, part 3 is ignored, but part 2 is
    // still accepted when it comes.
    if (number != m_partsUnpacked + 1 || number > count || count > maxPartCount)
        return {};

    m_partsUnpacked = number;
    const QJsonArray content = QJsonDocument::fromJson(part["content"].toString().toUtf8()).array();
    for (const QJsonValue& entry : content) {
        // Messages that leave no trace are dropped, and so is content nested inside content.
        if (isChange(entry.toObject()))
            m_unpacked << entry.toObject();
    }
    // value(0) gives an empty object when nothing was unpacked. If the blank board is missing,
    // m_caughtUp stays false and note() goes on recording.
    if (number < count || typeOf(m_unpacked.value(0)) != MessageType::Blank)
        return {};

    const QList<QJsonObject> messages =
        std::exchange(m_unpacked, {}) + changesAfter(part["lastChange"].toString());
    m_caughtUp = true;
    m_changesSinceJoining.clear();
    return messages;
}

/// A last change that is unknown here was made before the joiner came: all that he has is newer.
QList<QJsonObject> CatchUp::changesAfter(const QString& lastChange) const
{
    // The search runs backwards, so the latest of several equal changes counts. With A, B and C
    // recorded and B as the last change, `first` goes from 3 to 2 and only C is repeated.
    int first = m_changesSinceJoining.size();
    while (first > 0 && fingerprint(m_changesSinceJoining[first - 1]) != lastChange)
        --first;
    return m_changesSinceJoining.mid(first);
}

} // namespace board
