/*
 * Judges a name by its length and one pattern of refused forms, and joins names to a folder only
 * when each of them passes.
 */
#include "foundation/gates/SafePath.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

bool isSafeFileName(const QString& name)
{
    // Windows drops a trailing dot or blank, and opens a device for some names whatever their suffix.
    static const QRegularExpression refused(
        R"([\x00-\x1f<>:"/\\|?*]|[. ]$|^(con|prn|aux|nul|com\d|lpt\d) *(\.|$))",
        QRegularExpression::CaseInsensitiveOption);
    if (name.isEmpty() || name.size() > 255)
        return false;
    const QRegularExpressionMatch match = refused.match(name);
    // Broken UTF-16 gives an invalid match, which counts as a refusal.
    return match.isValid() && !match.hasMatch();
}

std::optional<QString> safePath(const QString& folder, const QString& relative)
{
    const QStringList names = relative.split('/', Qt::SkipEmptyParts);
    // Empty parts are gone by now, so "/a//b.png" ends as "a/b.png", while "a/../b" is refused
    // because ".." ends in a dot.
    if (names.isEmpty() || relative.size() > 1024 || !std::all_of(names.begin(), names.end(), isSafeFileName))
        return std::nullopt;
    return (folder.endsWith('/') ? folder : folder + '/') + names.join('/');
}
