// What can be decided about a screenshot without a window: the selection, the place of its tool bar, its
// file.
#pragma once

#include <QRect>
#include <QString>

class QDateTime;

enum class ScreenshotKind {
    Normal,
    WindowHidden, ///< the classroom is minimised until the picture is taken
    ForChat,      ///< asked for by the chat panel, which sends the picture
};

/// The selection from `origin` to the pointer, which is kept inside `bounds`.
/// Only dragging right and down selects anything.
QRect draggedSelection(QPoint origin, QPoint pointer, QSize bounds);

/// Where the tool bar goes: under the selection and flush with its right edge, or inside its lower edge when
/// the screen ends there.
QPoint toolBarPosition(const QRect& selection, QSize bar, QSize screen);

/// A path in `folder` that no file has yet, named after the time in seconds.
QString unusedScreenshotPath(const QString& folder, const QDateTime& now);

/// What the cloud disk is told about a screenshot once its upload has finished.
struct ScreenshotUploadInfo {
    QString fileName;
    int sizeKB = 0;
};
