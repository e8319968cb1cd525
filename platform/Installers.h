// Whether a downloaded installer comes from the publisher of this program, decided before anything of it
// runs. Windows trusts what the installer's own Authenticode signature says; elsewhere a detached Ed25519
// signature lies beside it. Paths are UTF-8.
#pragma once

#include <string>

namespace platform {

/// Whom the build trusts to publish its installers.
struct Publisher {
    /// The subject of the certificate that signs the installers, as Windows writes it ("CN=…, O=…, C=…").
    std::string subject;
    /// The 32 raw bytes of the Ed25519 key of detached signatures.
    std::string key;
};

enum class InstallerCheck {
    Trusted,
    /// The build has no key for detached signatures.
    NoKey,
    /// The build names no publisher whose signature it trusts.
    NoPublisher,
    Unsigned,
    /// The file is not what was signed.
    Altered,
    /// The signing certificate is not valid now.
    Expired,
    /// The signing certificate does not lead to a root that the system trusts.
    Untrusted,
    /// Trusted, but signed by somebody else.
    OtherPublisher,
};

/// What is appended to the installer's address, and to its file name, for its detached signature, which the
/// caller fetches and puts there before the check; empty where installers carry their signature inside.
std::string detachedSignatureEnding();

/// Decides whether the installer at `path` may be started.
InstallerCheck checkInstaller(const std::string& path, const Publisher& publisher);

} // namespace platform
