// The classroom's two sets of video tiles, and the questions that are asked of them.
#pragma once

#include "classroom/media/SideList.h"

#include <QList>

class QPoint;
class QWidget;
class WidgetMedia;

/// The tiles are children of the window and live as long as it does; only their medium, visibility and
/// geometry change. The room's stream of a medium is pulled exactly while a tile shows it.
struct VideoTiles {
    QList<WidgetMedia*> side;
    QList<WidgetMedia*> big;
    /// The height of one side tile.
    int m_MediaHeight = 0;

    /// The side tiles, then the big ones.
    QList<WidgetMedia*> all() const { return side + big; }

    WidgetMedia* find(Medium medium) const;
    QList<WidgetMedia*> camerasOf(int userId) const;
    /// The visible tile under a point of the screen.
    WidgetMedia* at(QPoint screenPoint) const;

    ShownMedia shown() const;
    /// One key for each big tile, "" for an empty one.
    QStringList bigTileKeys() const;
    /// The big tiles that are not hidden, whether or not their page is showing.
    QList<WidgetMedia*> visibleBig() const;
    /// Whether one of those is empty.
    bool hasGapInBigArea() const;
};

/// Whether the widget is visible and covers the point of the screen, its right and bottom edge included.
bool coversScreenPoint(const QWidget& widget, QPoint screenPoint);
