// The downloaded installer: where it lies, why it may not run, and getting it ready to run.
#pragma once

#include "platform/Installers.h"

#include <QString>

#include <memory>

/// "AutoUpdate.exe" in the data directory.
QString installerPath();

/// Where the program's waiting step is copied before an update, in the data directory: the installer replaces
/// the program's folder while the step runs.
QString waiterPath();

/// Copies the waiting step that starts the new client as this user once the installer has ended (on Windows,
/// "afterupdate.exe" beside the client) to `waiterPath`, and holds the copy, which is checked to be the same
/// through the held file: the data directory is open to every program of the user. Null where there is no
/// such step, or the copy could not be made.
std::unique_ptr<platform::HeldInstaller> prepareWaiter();

/// Removes what an earlier update left in the data directory. One that still runs stays.
void discardLeftInstaller();

/// Whom this build trusts to publish installers (see docs/updates.md).
platform::Publisher updatePublisher();

/// What the user is told when the installer may not be started; empty for a trusted one.
QString refusalOf(platform::InstallerCheck verdict);

bool setRunAsAdmin(const QString& path);

bool killProcessByName(const QString& exeName);
