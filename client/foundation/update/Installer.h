// The downloaded installer: who made it, where it lies, and getting it ready to run.
#pragma once

#include <QByteArray>
#include <QString>

/// Whether `signature` is the detached Ed25519 signature (64 bytes) of `installer` by the owner of
/// `publicKey` (32 bytes). Anything malformed is false.
bool isSignedBy(const QByteArray& installer, const QByteArray& signature, const QByteArray& publicKey);

/// "AutoUpdate.exe" in the data directory.
QString installerPath();

bool setRunAsAdmin(const QString& path);

bool killProcessByName(const QString& exeName);
