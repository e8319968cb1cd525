// The entry of the Qt test programs: a private home folder, an application and a started session.
#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/widgets/MessageTips.h"
#include "platform/Memory.h"
#include "support/VirtualScreen.h"

#include <QApplication>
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

// Leaks of Qt's platform plugins and of system libraries, which no test can help.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:handleScreenAdded\nleak:libdbus-1\n"
           "leak:libfontconfig\nleak:libSDL2\nleak:pa_xmalloc\n";
}

namespace {

/// Keeps the tests away from the developer's files, display, sound server and proxy.
void isolate(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "127.0.0.1,localhost");
    // The windows need no OpenGL, and the GLX integration leaves what it allocated behind when it is
    // unloaded.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    platform::shareHeapsBetweenThreads();
    const QTemporaryDir home;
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
    return result;
}
