// The downloaded installer: where it lies, why it may not run, and getting it ready to run.
#pragma once

#include "platform/Installers.h"

#include <QString>

/// "AutoUpdate.exe" in the data directory.
QString installerPath();

/// Where the program's waiting step is copied before an update, in the data directory: the installer replaces
/// the program's folder while the step runs.
QString waiterPath();

/// Copies the waiting step that starts the new client as this user once the installer has ended (on Windows,
/// "afterupdate.exe" beside the client). Its path, or empty where there is none.
QString prepareWaiter();

/// Removes what an earlier update left in the data directory. One that still runs stays.
void discardLeftInstaller();

/// Whom this build trusts to publish installers (see docs/updates.md).
platform::Publisher updatePublisher();

/// What the user is told when the installer may not be started; empty for a trusted one.
QString refusalOf(platform::InstallerCheck verdict);

bool setRunAsAdmin(const QString& path);

bool killProcessByName(const QString& exeName);
