// The downloaded installer: where it lies, why it may not run, and getting it ready to run.
#pragma once

#include "platform/Installers.h"

#include <QString>

/// "AutoUpdate.exe" in the data directory.
QString installerPath();

/// Whom this build trusts to publish installers (see docs/updates.md).
platform::Publisher updatePublisher();

/// What the user is told when the installer may not be started; empty for a trusted one.
QString refusalOf(platform::InstallerCheck verdict);

bool setRunAsAdmin(const QString& path);

bool killProcessByName(const QString& exeName);
