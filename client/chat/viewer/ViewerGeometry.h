#pragma once

#include <QRect>

/// Where things go in the chat's picture viewer. The picture is shown inside a holder, which clips it and
/// stands in the middle of the picture area.
namespace viewer {

constexpr QSize AreaSize(941, 601);
constexpr QSize ToolBarSize(240, 40);
constexpr QSize ToolStripSize(258, 48);

/// Only a large picture can be zoomed and dragged.
bool isLarge(QSize picture);

QSize holderSize(QSize picture);

/// The picture's size when it is fitted to its holder; it is never enlarged.
QSize fittedSize(QSize picture);

/// The place of `shown` in the holder of `picture`: centred, but at the top when there is room for the tools
/// below it.
QRect centred(QSize shown, QSize picture);

/// Pulls a dragged picture back so that it leaves no gap; in a direction in which it is smaller than the
/// holder it returns to the middle.
QPoint settled(QRect shown, QSize holder);

/// The tool strip's place in the area: on the holder's bottom edge, or below a holder too flat to carry it.
QPoint toolStripPosition(QRect holder, bool large);

} // namespace viewer
