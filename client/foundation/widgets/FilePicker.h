// The safe way to let the user choose a file. Both functions run a nested event loop and return the full
// path, or an empty text when the user cancelled.
//
// The picker also ends, with an empty result, when `owner` is destroyed or emits a `signal_SelfLogin()` of
// its own. So a path that is not empty means that `owner` is still there; after an empty one, touch nothing.
#pragma once

#include <QString>

class QObject;

/// Starts in the folder of the last pick, and remembers the folder of this one.
QString pickFileToOpen(QObject* owner, const QString& caption, const QString& filter);

/// Picks a PNG or JPEG file.
QString pickPictureToOpen(QObject* owner, const QString& caption = QStringLiteral("选择图片文件"));

/// Whether the file is beyond the 10 MiB that a chosen picture may have.
bool isOversizedPicture(const QString& path);

/// The dialog has already asked before it returns the name of an existing file.
QString pickFileToSave(QObject* owner, const QString& caption, const QString& proposedName,
                       const QString& filter);
