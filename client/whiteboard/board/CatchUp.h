#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace board {

/// Brings a late joiner's board up to date. The class giver packs his content into content messages, and
/// the joiner unpacks them.
///
/// A third person may be drawing meanwhile, so the joiner can already have changes that the packed content
/// lacks. The content therefore names the last change in it, and the joiner repeats those that came later.
class CatchUp
{
public:
    /// To be told of every message that the board applies.
    void note(const QJsonObject& message);

    /// `content`, which begins with a blank board, in as many messages as it takes to keep each one small.
    QList<QJsonObject> pack(const QList<QJsonObject>& content, int senderId) const;

    /// Takes one content message. After the last one, gives the messages to apply; until then none.
    QList<QJsonObject> unpack(const QJsonObject& part);

private:
    QList<QJsonObject> changesAfter(const QString& lastChange) const;

    QJsonObject m_lastChange;
    bool m_caughtUp = false;
    QList<QJsonObject> m_changesSinceJoining;
    QList<QJsonObject> m_unpacked;
    int m_partsUnpacked = 0;
};

} // namespace board
