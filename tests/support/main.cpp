// The entry of the Qt test programs: a private home folder, an application and a started session.
#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/widgets/MessageTips.h"
#include "platform/Memory.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

// The freed memory that ASan holds back counts as the process's own, and with the default of 256 MB a
// classroom would reach the ceiling above which it drops every frame.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32";
}

// Leaks of Qt's platform plugins and of system libraries, which no test can help. The last is the record that
// Qt keeps of a thread it did not start itself, such as a sound library's, when that thread is still ending
// as the test program ends.
constexpr char knownLeaks[] = "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:handleScreenAdded\n"
                              "leak:libdbus-1\nleak:libfontconfig\nleak:libSDL2\nleak:pa_xmalloc\n"
                              "leak:QThread::QThread\n";

extern "C" const char* __lsan_default_suppressions()
{
    return knownLeaks;
}

namespace {

/// Keeps the tests away from the developer's files, display, sound server and proxy.
void isolate(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "127.0.0.1,localhost");
#ifdef __SANITIZE_ADDRESS__
    // The GLX integration leaves what it allocated behind when it is unloaded, and the windows need no
    // OpenGL. Elsewhere it stays, since the benchmark's start-up figures are meant with it.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);

    // The programs that a test starts, built with the same sanitizers, know of the same leaks.
    QFile leaks(QDir(home.path()).filePath("known-leaks.txt"));
    if (leaks.open(QIODevice::WriteOnly) && leaks.write(knownLeaks) > 0)
        qputenv("LSAN_OPTIONS", qgetenv("LSAN_OPTIONS") + ":suppressions=" + leaks.fileName().toLocal8Bit());
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    platform::shareHeapsBetweenThreads();
    QTemporaryDir home;
    isolate(home);

    std::optional<VirtualScreen> screen;
    if (GTEST_FLAG_GET(filter).find("OnScreen") != std::string::npos)
        screen.emplace(qEnvironmentVariable("TOVA_TEST_SCREEN", "1920x1080").toLatin1());
    else if (GTEST_FLAG_GET(filter) == "*")
        GTEST_FLAG_SET(filter, "-*OnScreen.*");
    qputenv("QT_QPA_PLATFORM", screen ? "xcb" : "offscreen");

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsEmpty("TOVA_TEST_VERBOSE"))
        QLoggingCategory::setFilterRules("default.debug=false");

    loadResources();
    MessageTips tips;
    session().tips = &tips;
    openSettings();
    prepareCacheFolders();

    const int result = RUN_ALL_TESTS();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home.setAutoRemove(!isHomeKept());
    return result;
}
