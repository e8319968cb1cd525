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

/// The title of the client's login window, which the bare dialog gives its own window too.
inline const QString loginTitle = "登录";

/// Watches the X server of the row's screen for the windows that programs map. Made on the GUI thread.
class StartWatch
{
public:
    /// `leftBehind`, where given, tells what a program that failed to start left behind, such as its crash
    /// dumps; its text joins the failure.
    explicit StartWatch(std::function<QString()> leftBehind = {});
    ~StartWatch();

    /// Starts the process as it is set up, with that command, and waits for its window of that title, which
    /// may only follow the start. Its window is one that names (by _NET_WM_PID) the process or one of its
    /// children, whose memory then counts; the windows of other programs are passed over, whatever their
    /// title. The process, and the child, are killed when they have been measured. Fails the test, and
    /// returns nothing that counts, when the process ends first, shows a window of another title first (an
    /// error box), or has ended by the time that its memory is read. The failure says how the process ended
    /// (before the kill, or by it), what it left behind, and what it wrote on its error output.
    Start measure(QProcess& process, const QString& title, const QString& program,
                  const QStringList& arguments = {});

private:
    struct Display;
    std::unique_ptr<Display> m_display;
    std::function<QString()> m_leftBehind;
};

/// The crash dumps, with their sizes, that the client wrote in the Wine prefix at `winePrefix`, one a line;
/// a line that says so when there are none.
QString crashDumpsIn(const QString& winePrefix);

/// Starts the client and its baseline in turns, and reports the medians of one of their figures against the
/// limit of 2. The first start that fails ends the row.
void compareStarts(const std::function<Start()>& client, const std::function<Start()>& baseline,
                   double Start::*figure, const QString& unit, const QString& clientShows);
