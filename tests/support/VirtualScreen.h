// A private X server with a window manager and a compositor, for tests that need a real screen.
//
// The test program starts one by itself, and runs on it, for a test whose suite name ends in "OnScreen".
// Programs that such a test starts inherit the display.
#pragma once

#include <QStringList>

#include <vector>

class QPoint;
class QWidget;

class VirtualScreen
{
public:
    /// Starts the server and sets DISPLAY. `size` is as in "1920x1080". It may be made before the
    /// application.
    explicit VirtualScreen(const QByteArray& size);
    ~VirtualScreen();
    Q_DISABLE_COPY(VirtualScreen)

    /// Among several screens, makes this the one of xdotool and of the programs that are started next.
    void makeCurrent() const;

private:
    void spawn(std::vector<const char*> command);

    QByteArray display;
    std::vector<int> processes;
};

/// Runs xdotool, for real clicks and keys, and returns what it printed. The event loop runs meanwhile.
QString xdotool(const QStringList& arguments);

/// Moves the screen's own pointer.
void pointOnScreen(const QPoint& to);
/// Clicks the middle of the widget with the screen's own pointer, so whatever covers it gets the click.
void clickOnScreen(const QWidget* widget);
/// Drags the screen's own pointer between two points of the screen.
void dragOnScreen(const QPoint& from, const QPoint& to);
