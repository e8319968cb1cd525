// The rules of the big-video area. What it shows is the "video mode": up to four media in tile order.
#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>

#include <optional>

constexpr int bigTileCount = 4;

/// The rectangles of `count` big tiles on a page: one fills it, two stand side by side, the first of three
/// takes the left half, and four run clockwise from the top left.
QVector<QRect> bigTileRects(QSize page, int count);

/// The video mode after the camera `dragged` was dropped on big tile `target`. It takes the first empty tile,
/// or the target's place when there is none. `tileKeys` has one key a tile, "" for an empty one.
/// Nothing when the drop is refused, because four tiles would be left without `teacherCamera`.
std::optional<QStringList> dropIntoBigArea(QStringList tileKeys, int target, const QString& dragged,
                                           const QString& teacherCamera);

/// The teacher's change of the video mode that the signalling library has not answered yet.
struct VideoModeRequest {
    /// No answer is awaited, so tiles may be dragged and zoomed.
    bool m_IfVideoModeFree = true;
    /// The key of the medium that a double click asked to enlarge, "" for an ordinary change.
    QString m_ZoomMedia;
};
