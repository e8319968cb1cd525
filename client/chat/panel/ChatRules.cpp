/*
 * Holds the panel's limits on input, picture size, recall and time labels as plain calculations.
 * Only TimeLabelWindow keeps state between calls, so its answers depend on the messages it has
 * seen before.
 */
#include "chat/panel/ChatRules.h"

#include <algorithm>

namespace {
constexpr QSize MaxThumbnail(160, 90);
constexpr int RecallSeconds = 120;
constexpr int TimeLabelGapSeconds = 600;
} // namespace

InputText limitInput(InputText input)
{
    const int excess = input.text.size() - MaxInputLength;
    if (excess <= 0)
        return input;

    // With 103 characters and the cursor at 50, characters 47 to 49 go and the cursor moves to 47.
    // With the cursor at 2, fewer than three characters precede it, so the last three go.
    const int end = input.cursor >= excess ? input.cursor : input.text.size();
    int start = end - excess;
    if (start > 0 && input.text.at(start).isLowSurrogate())
        --start;
    input.text.remove(start, end - start);
    input.cursor = std::min(input.cursor, start);
    return input;
}

QSize thumbnailSize(QSize picture)
{
    QSize size = picture;
    if (size.width() > MaxThumbnail.width())
        size = {MaxThumbnail.width(), picture.height() * MaxThumbnail.width() / picture.width()};
    // Both steps scale from the original size, so rounding does not add up: 400 x 300 becomes 160
    // x 120 and then 120 x 90. Smaller pictures are not enlarged.
    if (size.height() > MaxThumbnail.height())
        size = {picture.width() * MaxThumbnail.height() / picture.height(), MaxThumbnail.height()};
    // Integer division can reach zero: 1000 x 2 gives 160 x 0, which becomes 160 x 1.
    return size.expandedTo({1, 1});
}

bool isRecallable(const QDateTime& sendTime, const QDateTime& now)
{
    const qint64 age = sendTime.secsTo(now);
    // Whole seconds from 1 to 119 pass; a send time ahead of now does not.
    return age > 0 && age < RecallSeconds;
}

bool TimeLabelWindow::labels(const QDateTime& sendTime)
{
    if (!sendTime.isValid())
        return false;
    // The first valid time sets all three, so both tests below hold and open a window around it.
    // From 10:00 it spans 9:50 to 10:10; a message at 10:12 is labelled and moves the upper bound
    // to 10:22, so one at 10:15 is not.
    if (!m_timeAnchor.isValid())
        m_timeAnchor = m_timeLower = m_timeUpper = sendTime;

    // Once the window is open, the bounds no longer catch the anchor's own time, so this keeps its
    // label when it is asked about again.
    bool labelled = sendTime == m_timeAnchor;
    if (sendTime >= m_timeUpper) {
        m_timeUpper = sendTime.addSecs(TimeLabelGapSeconds);
        labelled = true;
    }
    if (sendTime <= m_timeLower) {
        m_timeLower = sendTime.addSecs(-TimeLabelGapSeconds);
        labelled = true;
    }
    return labelled;
}
