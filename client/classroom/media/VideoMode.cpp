#include "classroom/media/VideoMode.h"

QVector<QRect> bigTileRects(QSize page, int count)
{
    const int w = page.width() / 2;
    const int h = page.height() / 2;
    switch (count) {
    case 1:
        return {QRect({0, 0}, page)};
    case 2:
        return {{0, 0, w, page.height()}, {w, 0, w, page.height()}};
    case 3:
        return {{0, 0, w, page.height()}, {w, 0, w, h}, {w, h, w, h}};
    case 4:
        return {{0, 0, w, h}, {w, 0, w, h}, {w, h, w, h}, {0, h, w, h}};
    default:
        return {};
    }
}

std::optional<QStringList> dropIntoBigArea(QStringList tileKeys, int target, const QString& dragged,
                                           const QString& teacherCamera)
{
    const int emptyTiles = tileKeys.count(QString());
    const bool displacesTeacher = emptyTiles == 0 && tileKeys.at(target) == teacherCamera;
    const bool takesTeachersLastPlace =
        emptyTiles == 1 && !tileKeys.contains(teacherCamera) && dragged != teacherCamera;
    if (displacesTeacher || takesTeachersLastPlace)
        return std::nullopt;

    tileKeys[emptyTiles > 0 ? tileKeys.indexOf(QString()) : target] = dragged;
    tileKeys.removeAll(QString());
    return tileKeys;
}
