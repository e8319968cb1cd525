// The decisions of the installer check that need no file, apart from it so that any certificate name and any
// status of a chain can be put to them.
#pragma once

#include "platform/Installers.h"

#include <windows.h>

#include <wincrypt.h>

#include <optional>
#include <string>

namespace platform {

/// What Windows' verdict on a signature (`WinVerifyTrust`) and the error bits of the signer's chain say
/// together. The verdict alone is not enough: Wine passes a chain to an unknown root, or an expired
/// certificate. A revocation server out of reach is accepted, as Windows' own policy does, since a school's
/// network may block them all; a revoked certificate is not.
InstallerCheck trustOf(LONG result, DWORD chainStatus);

/// An encoded certificate name as Windows writes a subject, the last part of the name first:
/// "CN=…, O=…, C=…", the values of one part joined by " + ". It is written here, not by the system, because
/// Wine writes names in an order and with quotes of its own. Nothing when the name cannot be decoded, or a
/// value is no text or holds a NUL: such a subject equals no publisher's.
std::optional<std::wstring> subjectOf(const CERT_NAME_BLOB& name);

/// The processor that a Windows program is built for (`IMAGE_FILE_MACHINE_…`), from its first bytes; nothing
/// when they hold no PE header.
std::optional<WORD> machineOf(const std::string& start);

/// Whether a Windows on a processor of the machine `native` runs programs built for `machine`: its own, and
/// on a 64-bit one those of 32-bit x86 too.
bool machineRunsOn(WORD machine, WORD native);

/// A path that the system resolved (`GetFinalPathNameByHandleW`, "\\?\C:\…" or "\\?\UNC\server\…") in the
/// form that a program is started by, and that it reads its own name in: "C:\…", "\\server\…". Nothing
/// for any other form, a volume without a drive letter say.
std::optional<std::wstring> startablePath(const std::wstring& finalPath);

} // namespace platform
