// What a test and the inspector say to each other: a `Request` and a text one way, one QVariant back, both in
// QDataStream's format, over a TCP connection on the loopback address. A test on Linux reaches a program that
// runs under Wine so too, which it could not through a Windows pipe.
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

/// The file in the home folder of who runs a program that holds the port on which its inspector listens.
/// `name` is the program's own, or the one given to the plugin as in QT_QPA_GENERIC_PLUGINS=inspector:name.
inline QString portFile(const QString& home, const QString& name)
{
    return home + '/' + name + ".inspector";
}

} // namespace inspector
