// What a test and the inspector say to each other: a `Request` and a text one way, one QVariant back, both in
// QDataStream's format.
#pragma once

#include <QString>

namespace inspector {

/// The requests about a widget take its path (see WidgetPath.h), and are answered with an invalid value while
/// no such widget is shown.
enum class Request {
    Geometry,       ///< its rectangle on the screen
    Text,           ///< what can be read on it and on its children, a line each
    Picture,        ///< how it paints itself, as the path of a picture file
    IsUncovered,    ///< whether its window is the topmost one where it lies
    WouldTakeClick, ///< whether it is enabled and the pointer has reached it
    HasFocus,       ///< whether keys go to it
    Screen,         ///< the whole screen, as the path of a picture file
    Clipboard,      ///< the text on it
    Compose,        ///< hands the text to the focus widget, as an input method does
};

/// Where the inspector of a program listens, in the home folder of who runs it.
inline QString socketPath(const QString& home, const QString& program)
{
    return home + '/' + program + ".inspector";
}

} // namespace inspector
