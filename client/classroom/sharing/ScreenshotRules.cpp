#include "classroom/sharing/ScreenshotRules.h"

#include <QDateTime>
#include <QFile>

QRect draggedSelection(QPoint origin, QPoint pointer, QSize bounds)
{
    const QPoint corner(qBound(0, pointer.x(), bounds.width()), qBound(0, pointer.y(), bounds.height()));
    const QPoint extent = corner - origin;
    return {origin, QSize(extent.x(), extent.y()).expandedTo({0, 0})};
}

QPoint toolBarPosition(const QRect& selection, QSize bar, QSize screen)
{
    const int right = selection.x() + selection.width();
    const int bottom = selection.y() + selection.height();
    const bool fitsBelow = bottom + bar.height() < screen.height();

    const int roomToTheLeft = fitsBelow ? right : selection.width();
    const int x = roomToTheLeft < bar.width() ? selection.x() : right - bar.width();
    // The buttons are at the bar's right end, which must not leave the screen.
    return {qMin(x, screen.width() - bar.width()), fitsBelow ? bottom : bottom - bar.height()};
}

QString unusedScreenshotPath(const QString& folder, const QDateTime& now)
{
    for (qint64 seconds = now.toSecsSinceEpoch();; ++seconds) {
        const QString path = folder + QString::number(seconds) + ".png";
        if (!QFile::exists(path))
            return path;
    }
}
