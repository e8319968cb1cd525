/*
 * Stateless arithmetic in which isLarge picks the case, holderSize follows it, and fittedSize and
 * centred build on holderSize, so that they agree on one holder.
 */
#include "chat/viewer/ViewerGeometry.h"

#include <algorithm>

namespace viewer {

namespace {
constexpr QSize Border(2, 2);
}

bool isLarge(QSize picture)
{
    return picture.width() > AreaSize.width() || picture.height() > AreaSize.height();
}

QSize holderSize(QSize picture)
{
    if (isLarge(picture))
        return (picture.boundedTo(AreaSize) - Border).expandedTo({1, 1});

    // 300x200 gets a 300x248 holder, with the tools below the picture. For 300x560 the sum, 608,
    // exceeds the area, so the holder stays 560 high and the tools cover the picture.
    const int withTools = picture.height() + ToolStripSize.height();
    return {std::max(picture.width(), ToolBarSize.width()),
            withTools < AreaSize.height() ? withTools : picture.height()};
}

QSize fittedSize(QSize picture)
{
    if (!isLarge(picture))
        return picture;
    return picture.scaled(holderSize(picture), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QRect centred(QSize shown, QSize picture)
{
    const QSize spare = holderSize(picture) - shown;
    return {QPoint(spare.width() / 2, isLarge(picture) ? spare.height() / 2 : 0), shown};
}

QPoint settled(QRect shown, QSize holder)
{
    const auto settle = [](int position, int spare) {
        // With a spare of -100, position 20 becomes 0 and -130 becomes -100.
        return spare >= 0 ? spare / 2 : std::clamp(position, spare, 0);
    };
    const QSize spare = holder - shown.size();
    return {settle(shown.x(), spare.width()), settle(shown.y(), spare.height())};
}

QPoint toolStripPosition(QRect holder, bool large)
{
    const int bottom = holder.y() + holder.height();
    // 3000x80 gets a holder 78 high, less than 96, so the strip goes below it.
    const bool tooFlat = large && holder.height() < 2 * ToolStripSize.height();
    return {(AreaSize.width() - ToolStripSize.width()) / 2,
            tooFlat ? bottom : bottom - ToolStripSize.height()};
}

} // namespace viewer
