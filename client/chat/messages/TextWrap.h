#pragma once

#include <QStringList>

#include <functional>

/// The width in pixels of a text on one line.
using TextWidth = std::function<int(const QString&)>;

/// Breaks a text into lines, at its line feeds and after the character with which a line reaches
/// `wrapWidth`, without regard to words. An end of the text that has no width stays on the last line as it
/// is. There is always at least one line, and no break falls inside a surrogate pair.
///
/// Each line costs a few measurements of about its own length, so the time is linear in the text's length.
QStringList wrapText(const QString& text, int wrapWidth, const TextWidth& widthOf);
