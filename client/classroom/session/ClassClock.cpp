/*
 * Formats a class's start, its running time and other durations as text, and counts one-second
 * ticks to say when a heartbeat is due.
 */
#include "classroom/session/ClassClock.h"

#include <algorithm>

namespace {

constexpr char timeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int ticksPerHeartbeat = 5;

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

QString clockText(qint64 secs)
{
    // Hours take the whole quotient, so 90061 gives "25:01:01".
    return QString("%1:%2:%3").arg(twoDigits(secs / 3600), twoDigits(secs % 3600 / 60), twoDigits(secs % 60));
}

QString ClassClock::startText() const
{
    return m_start.toString(timeFormat);
}

void ClassClock::setStartText(const QString& text)
{
    m_start = QDateTime::fromString(text, timeFormat);
}

QString ClassClock::elapsedText(const QDateTime& now) const
{
    // secsTo() gives 0 for an invalid start.
    return clockText(std::max<qint64>(0, m_start.secsTo(now)));
}

bool ClassClock::tickIsHeartbeat()
{
    // The count begins at -1, which makes the first heartbeat take six ticks; after the reset to 0
    // five are enough.
    if (++m_ticksSinceHeartbeat < ticksPerHeartbeat)
        return false;
    m_ticksSinceHeartbeat = 0;
    return true;
}
