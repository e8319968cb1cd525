// What the start rows measure of a program: the time to its first window on the screen, and its memory then.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

struct Start {
    double milliseconds;
    double peakMiB;
};

/// Watches the X server of the row's screen for the windows that programs map. Made on the GUI thread.
class StartWatch
{
public:
    StartWatch();
    ~StartWatch();

    /// Starts the process as it is set up, with that command, and waits for its first window, which may only
    /// follow the start. The process is killed when it has been measured.
    Start measure(QProcess& process, const QString& program, const QStringList& arguments = {});

private:
    struct Display;
    std::unique_ptr<Display> m_display;
};

/// Starts the client and its baseline in turns, and reports the medians of one of their figures against the
/// limit of 2.
void compareStarts(const std::function<Start()>& client, const std::function<Start()>& baseline,
                   double Start::*figure, const QString& unit, const QString& clientShows);
