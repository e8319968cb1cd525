#include "classroom/media/VideoTiles.h"

#include "classroom/media/WidgetMedia.h"

#include <algorithm>

namespace {

QStringList keysShownBy(const QList<WidgetMedia*>& tiles)
{
    QStringList keys;
    for (const WidgetMedia* tile : tiles) {
        if (!tile->isEmpty())
            keys.append(tile->medium().key());
    }
    return keys;
}

} // namespace

WidgetMedia* VideoTiles::find(Medium medium) const
{
    for (WidgetMedia* tile : all()) {
        if (!tile->isEmpty() && tile->medium() == medium)
            return tile;
    }
    return nullptr;
}

QList<WidgetMedia*> VideoTiles::camerasOf(int userId) const
{
    QList<WidgetMedia*> tiles{find({userId, MediaType::Camera1}), find({userId, MediaType::Camera2})};
    tiles.removeAll(nullptr);
    return tiles;
}

WidgetMedia* VideoTiles::at(QPoint screenPoint) const
{
    for (WidgetMedia* tile : all()) {
        if (coversScreenPoint(*tile, screenPoint))
            return tile;
    }
    return nullptr;
}

ShownMedia VideoTiles::shown() const
{
    return {keysShownBy(side), keysShownBy(big), side.size()};
}

QStringList VideoTiles::bigTileKeys() const
{
    QStringList keys;
    for (const WidgetMedia* tile : big)
        keys.append(tile->isEmpty() ? QString() : tile->medium().key());
    return keys;
}

QList<WidgetMedia*> VideoTiles::visibleBig() const
{
    QList<WidgetMedia*> tiles;
    for (WidgetMedia* tile : big) {
        if (!tile->isHidden())
            tiles.append(tile);
    }
    return tiles;
}

bool VideoTiles::hasGapInBigArea() const
{
    const QList<WidgetMedia*> tiles = visibleBig();
    return std::any_of(tiles.begin(), tiles.end(), [](const WidgetMedia* tile) { return tile->isEmpty(); });
}

bool coversScreenPoint(const QWidget& widget, QPoint screenPoint)
{
    const QRect area(widget.mapToGlobal({0, 0}), widget.size() + QSize(1, 1));
    return widget.isVisible() && area.contains(screenPoint);
}
