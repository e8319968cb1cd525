#include "account/LoginDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/update/Installer.h"
#include "foundation/update/UpdateManager.h"
#include "foundation/update/WelcomeDlg.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/Notices.h"
#include "platform/CrashDump.h"
#include "platform/Memory.h"
#include "platform/SingleInstance.h"

#include <QApplication>

namespace {

/// The login window waits for the update check.
void startOrdinarily(UpdateManager& updates, LoginDialog* login)
{
    QObject::connect(&updates, &UpdateManager::signal_UpdateVer, login, &LoginDialog::slot_UpdateVer);
    QObject::connect(&updates, &UpdateManager::signal_updateAbandoned, login,
                     [login] { login->slot_UpdateVer(false); });
    updates.CheckUpdate();
}

/// The welcome pages wait for the update check, and the login window for them.
void startAfterUpdate(UpdateManager& updates, LoginDialog* login)
{
    auto* welcome = new WelcomeDlg;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    session().welcomeDialog = welcome;
    QObject::connect(&updates, &UpdateManager::signal_WelComeVer, welcome, &WelcomeDlg::slot_WelComeVer);
    QObject::connect(&updates, &UpdateManager::signal_updateAbandoned, welcome, &WelcomeDlg::showWelcome);
    QObject::connect(welcome, &QDialog::finished, login, [login] { login->slot_UpdateVer(false); });
    updates.CheckWelComeUpdate();
}

} // namespace

int main(int argc, char* argv[])
{
    platform::shareHeapsBetweenThreads();
    QApplication application(argc, argv);
    // Windows hide one another, and a toast may be the last one shown. So each window that can be the user's
    // last either ends the process itself or makes way for another, however it is closed.
    QApplication::setQuitOnLastWindowClosed(false);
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
    const bool justUpdated = consumeUpdateMarker(QApplication::applicationDirPath());
    // What an earlier update left behind: its installer, and the copy of the step that started this client.
    discardLeftInstaller();
    startMessageLog();
    prepareCacheFolders();

    session().loginDialog = new LoginDialog;
    UpdateManager updates;
    QObject::connect(&updates, &UpdateManager::signal_installerStarted, &application, &QApplication::quit);
    if (justUpdated)
        startAfterUpdate(updates, session().loginDialog);
    else
        startOrdinarily(updates, session().loginDialog);

    const int exitCode = QApplication::exec();
    delete session().welcomeDialog;
    delete session().loginDialog;
    return exitCode;
}
