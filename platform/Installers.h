// Whether a downloaded installer comes from the publisher of this program, decided before anything of it
// runs. Windows trusts what the installer's own Authenticode signature says; elsewhere a detached Ed25519
// signature lies beside it. Paths are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    /// The signing certificate does not lead to a root that the system trusts, or has been revoked.
    Untrusted,
    /// Trusted, but signed by somebody else.
    OtherPublisher,
    /// Trusted, but built for a processor whose programs this system cannot run: a 64-bit installer on a
    /// 32-bit Windows.
    CannotRunHere,
};

/// The installer, open from its check until the started installer holds its file itself, so that what is
/// checked is what runs: the file lies in a folder that every program of the user can write. On Windows
/// nobody can write, rename or delete it while this lives, yet it can be read and started; elsewhere the
/// check reads it, and the installer is started, through this. Any thread may check it; it must outlive the
/// check.
class HeldInstaller
{
public:
    explicit HeldInstaller(const std::string& path);
    ~HeldInstaller();

    HeldInstaller(const HeldInstaller&) = delete;
    HeldInstaller& operator=(const HeldInstaller&) = delete;

    /// False when the file could not be opened, and so nothing is held.
    bool isOpen() const;
    const std::string& path() const { return m_path; }

    /// The system's handle of the file.
    struct File;
    const File& file() const { return *m_file; }

private:
    std::string m_path;
    std::unique_ptr<File> m_file;
};

/// What is appended to the installer's address, and to its file name, for its detached signature, which the
/// caller fetches and puts there before the check; empty where installers carry their signature inside.
std::string detachedSignatureEnding();

/// Decides whether the held installer may be started. It can take seconds, while the system asks for the
/// revocation lists of the certificates.
InstallerCheck checkInstaller(const HeldInstaller& installer, const Publisher& publisher);

/// An installer started from the held file, which then runs on by itself. On Windows this keeps a handle of
/// its process; elsewhere the program is started through the held descriptor, so that what runs is what was
/// checked, whatever lies under its name by then.
class StartedInstaller
{
public:
    enum class Outcome {
        Running,
        /// The user did not allow the installer administrator rights.
        Declined,
        Failed,
    };

    /// Starts the installer with the rights that it asks for; on Windows the system may first ask the user to
    /// allow them, and this returns once he has answered.
    StartedInstaller(const HeldInstaller& installer, const std::vector<std::string>& arguments);
    ~StartedInstaller();

    StartedInstaller(const StartedInstaller&) = delete;
    StartedInstaller& operator=(const StartedInstaller&) = delete;

    Outcome outcome() const { return m_outcome; }

    /// Whether the installer has taken hold of its own file, so that the caller may let go of it, or has
    /// ended. An installer on Windows opens its file again by its name, before it shows its first window.
    bool holdsItsFile() const;

    /// Leaves the program `waiter` running as this user, without the installer's rights. Once the installer
    /// has ended well, it starts `program`; it starts nothing after a failed or cancelled installation. False
    /// when it could not be started, and where there is no such program.
    bool startWhenEnded(const std::string& waiter, const std::string& program) const;

    /// The system's handle of the installer's process.
    struct Process;

private:
    Outcome m_outcome = Outcome::Failed;
    std::unique_ptr<Process> m_process;
};

/// Whether this system can run the held installer at all, read through the held file. On Windows that is the
/// processor named in its PE header, against the computer's own; elsewhere an installer is a script of the
/// development server, which runs anywhere.
bool runsHere(const HeldInstaller& installer);

} // namespace platform
