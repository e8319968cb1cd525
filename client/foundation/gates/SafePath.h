// The gate for paths and file names that come from the service or from peers. The rules are those of Windows
// and of POSIX together. A caller treats a refusal as a failed download.
#pragma once

#include <QString>

#include <optional>

/// Whether `name` names a plain file in a folder: no separator, "..", drive letter, stream or device.
bool isSafeFileName(const QString& name);

/// `relative` (safe file names between slashes; it may begin with one) below `folder`, or nothing.
std::optional<QString> safePath(const QString& folder, const QString& relative);
