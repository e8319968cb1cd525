#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/Notices.h"
#include "platform/CrashDump.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    loadResources();
    MessageTips tips;
    session().tips = &tips;

    // Qt has taken its own options off the command line; a single further argument is the launch link.
    if (argc == 2)
        session().launchArg = QString::fromLocal8Bit(argv[1]);

    if (!platform::isFirstInstance()) {
        showNotice("程序已运行，不能重复运行！", 0);
        return 0;
    }
    platform::installCrashDumpFilter();

    openSettings();
    consumeUpdateMarker(QApplication::applicationDirPath());
    startMessageLog();
    prepareCacheFolders();

    showMessage("Tova");
    return 0;
}
