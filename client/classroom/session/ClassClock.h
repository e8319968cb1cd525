#pragma once

#include <QDateTime>

/// A duration as "hh:mm:ss"; the hours do not wrap.
QString clockText(qint64 secs);

/// How long the class has been running, and when the next heartbeat is due. Ticked once a second.
class ClassClock
{
public:
    void start(const QDateTime& now) { m_start = now; }
    void stop() { m_start = noClass(); }
    bool isRunning() const { return m_start != noClass(); }

    /// The start as participants tell it to each other.
    QString startText() const;
    /// Takes over the class giver's start. When that is unreadable the clock stands at zero.
    void setStartText(const QString& text);

    /// "hh:mm:ss"; the hours do not wrap, and a start in the future gives zero.
    QString elapsedText(const QDateTime& now) const;

    /// Counts one second. True on the sixth tick and on every fifth after it.
    bool tickIsHeartbeat();

private:
    /// The start time by which participants say that no class runs.
    static QDateTime noClass() { return {QDate(2000, 1, 1), QTime(0, 0)}; }

    QDateTime m_start = noClass();
    int m_ticksSinceHeartbeat = -1;
};
