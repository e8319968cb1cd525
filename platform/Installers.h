// Whether a downloaded installer comes from the publisher of this program, decided before anything of it
// runs. Windows trusts what the installer's own Authenticode signature says; elsewhere a detached Ed25519
// signature lies beside it. Paths are UTF-8.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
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

/// A program that the update starts, open from its check until the started program holds its file itself, so
/// that what is checked is what runs: it lies in a folder that every program of the user can write. That is
/// the installer, and the waiting step of the update as well. On Windows nobody can write, rename or delete
/// it while this lives, nor rename a folder of its resolved path, yet it can be read and started; elsewhere
/// the check reads it, and the installer is started, through this. Any thread may check it; it must outlive
/// the check.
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
    /// The held file's path as the system resolves it, through no link: what the program is started by, since
    /// a folder of `path` may be a link that its owner points elsewhere at any time. On Windows it is read
    /// from the handle; empty when it cannot be told, or is no path that a program can be started by.
    /// Elsewhere it is `path`, since the program is started through its descriptor.
    const std::string& resolvedPath() const { return m_resolvedPath; }
    /// All that the held file holds, read through it; nothing when it cannot be read.
    std::optional<std::string> content() const;

    /// The system's handle of the file.
    struct File;
    const File& file() const { return *m_file; }

private:
    std::string m_path;
    std::unique_ptr<File> m_file;
    std::string m_resolvedPath;
};

/// What is appended to the installer's address, and to its file name, for its detached signature, which the
/// caller fetches and puts there before the check; empty where installers carry their signature inside.
std::string detachedSignatureEnding();

/// Decides whether the held installer may be started. It can take seconds, while the system asks for the
/// revocation lists of the certificates.
InstallerCheck checkInstaller(const HeldInstaller& installer, const Publisher& publisher);

/// A window of this program, as the system knows it (a `WId`), in front of which the system's questions open;
/// 0 for none.
using WindowId = std::uintptr_t;

/// An installer started from the held file, which then runs on by itself. On Windows this keeps a handle of
/// its process, and starts it by the held file's resolved path; elsewhere the program is started through the
/// held descriptor, so that what runs is what was checked, whatever lies under its name by then.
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
    /// allow them, in front of `owner`, and this returns once he has answered. `holdBound` is how long after
    /// its start an installer that shows no window is taken to hold its file all the same.
    StartedInstaller(const HeldInstaller& installer, const std::vector<std::string>& arguments,
                     WindowId owner = 0, std::chrono::milliseconds holdBound = std::chrono::seconds(20));
    ~StartedInstaller();

    StartedInstaller(const StartedInstaller&) = delete;
    StartedInstaller& operator=(const StartedInstaller&) = delete;

    Outcome outcome() const { return m_outcome; }

    /// Whether the installer has taken hold of its own file, so that the caller may let go of it: it shows a
    /// window, has ended, or has run for `holdBound`. An installer on Windows opens its file again by its
    /// name, before it shows its first window. A process that the system cannot wait for has not ended.
    bool holdsItsFile() const;

    /// The installer's exit code once it has ended; nothing while it runs, and where the system does not
    /// tell.
    std::optional<unsigned long> exitCode() const;

    /// The system's handle of the installer's process, and what else of it the waiting step needs.
    struct Process;
    const Process& process() const { return *m_process; }

private:
    Outcome m_outcome = Outcome::Failed;
    std::unique_ptr<Process> m_process;
};

/// The step that an update leaves behind to start the new client: it runs as this user, without the rights
/// that the installer may be given, and waits for the installer that it is handed. Once that has ended well,
/// and this program has ended too, it starts the client where the installer put it (the folder that the
/// installer registered, by the installer's own rule), or `fallback` where none is registered. A failed or
/// cancelled installation, or a wait that fails, starts nothing. It is started before the installer, so that
/// the installer can be told whether anybody will start the client after it.
class WaitingStep
{
public:
    /// Starts the held program `step` by its resolved path. Where it runs on Windows the step holds its own
    /// file, and `step` may let go.
    WaitingStep(const HeldInstaller& step, const std::string& fallback);
    /// A step that was handed no installer ends quietly.
    ~WaitingStep();

    WaitingStep(const WaitingStep&) = delete;
    WaitingStep& operator=(const WaitingStep&) = delete;

    /// False where it could not be started, and where there is no such step.
    bool isRunning() const;

    /// The system's number of the step's process, by which the installer tells at its end whether the step
    /// still runs to start the client after it; 0 where it does not run.
    unsigned long processId() const;

    /// Hands it the started installer, and this program's own process, to wait for. False where it could not.
    bool follow(const StartedInstaller& installer);

    /// Ends a step that was handed no installer, and waits at most `bound` for the step to have ended, as one
    /// that was handed an installer does once that has ended. True once it has, and its file can be deleted.
    bool end(std::chrono::milliseconds bound);

    /// The step's process and its input.
    struct Process;

private:
    std::unique_ptr<Process> m_process;
};

/// Whether this system can run the held installer at all, read through the held file. On Windows that is the
/// processor named in its PE header, against the computer's own; elsewhere an installer is a script of the
/// development server, which runs anywhere.
bool runsHere(const HeldInstaller& installer);

} // namespace platform
