// The time and the memory that the client needs to show its login window.
#include "bench/Starts.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Paths.h"
#include "support/ServerTest.h"

#include <QProcess>
#include <QSettings>

namespace {

class StartOnScreen : public ServerTest
{
protected:
    StartOnScreen()
    {
        // sync() writes the address out before the programs start as processes of their own, which
        // cannot see this one's unsaved settings.
        session().settings->setValue("set/ServerIp", server.host());
        session().settings->sync();
    }

    // `figure` picks the member of Start that is compared; each start measures both, and the other
    // is dropped.
    void compare(double Start::*figure, const QString& unit)
    {
        compareStarts([&] { return start("tovaPcClient"); }, [&] { return start("bare_dialog"); }, figure,
                      unit, "to the login window");
    }

private:
    Start start(const QString& program)
    {
        // Each start has a new process object; measure() has killed it and waited for its end
        // before it goes out of scope.
        QProcess process;
        return watch.measure(process, loginTitle, programPath(program));
    }

    StartWatch watch;
};

} // namespace

TEST_F(StartOnScreen, start)
{
    compare(&Start::milliseconds, "ms");
}

TEST_F(StartOnScreen, memory)
{
    compare(&Start::peakMiB, "MiB");
}
