#include "platform/Installers.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

struct HeldInstaller::File {
    int descriptor;
};

struct StartedInstaller::Process {
};

struct WaitingStep::Process {
};

namespace {

const char signatureEnding[] = ".sig";

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// All of the held file, from its start, whoever has since put another file under its name; nothing when it
/// cannot be read.
std::optional<std::string> readHeld(const HeldInstaller& installer)
{
    std::string content;
    char chunk[1 << 16];
    for (ssize_t count;
         (count = pread(installer.file().descriptor, chunk, sizeof chunk, off_t(content.size()))) != 0;) {
        if (count < 0)
            return {};
        content.append(chunk, std::size_t(count));
    }
    return content;
}

const unsigned char* bytesOf(const std::string& data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

} // namespace

HeldInstaller::HeldInstaller(const std::string& path)
    : m_path(path), m_file(std::make_unique<File>(File{open(path.c_str(), O_RDONLY | O_CLOEXEC)})),
      // Started through its descriptor, it needs no path of its own.
      m_resolvedPath(path)
{}

HeldInstaller::~HeldInstaller()
{
    if (isOpen())
        close(m_file->descriptor);
}

bool HeldInstaller::isOpen() const
{
    return m_file->descriptor >= 0;
}

std::optional<std::string> HeldInstaller::content() const
{
    return isOpen() ? readHeld(*this) : std::nullopt;
}

std::string detachedSignatureEnding()
{
    return signatureEnding;
}

InstallerCheck checkInstaller(const HeldInstaller& installer, const Publisher& publisher)
{
    if (sodium_init() < 0 || publisher.key.size() != crypto_sign_PUBLICKEYBYTES)
        return InstallerCheck::NoKey;
    const std::string signature = readFile(installer.path() + signatureEnding);
    if (signature.empty() || !installer.isOpen())
        return InstallerCheck::Unsigned;
    const std::optional<std::string> content = readHeld(installer);
    const bool valid = content && signature.size() == crypto_sign_BYTES &&
                       crypto_sign_verify_detached(bytesOf(signature), bytesOf(*content), content->size(),
                                                   bytesOf(publisher.key)) == 0;
    return valid ? InstallerCheck::Trusted : InstallerCheck::Altered;
}

namespace {

/// Runs the held file, detached from this process: in a grandchild, which init adopts, as the program that
/// the descriptor is open on. The descriptor stays open in it, so that an interpreter that the file names
/// reads the file by the same name. Only what may be called between fork and exec is called there. Returns
/// the error of the start, or 0.
int startDetached(int descriptor, const std::vector<std::string>& arguments)
{
    const std::string program = "/proc/self/fd/" + std::to_string(descriptor);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild > 0)
            _exit(0);
        int error = grandchild < 0 ? errno : 0;
        if (error == 0 && fcntl(descriptor, F_SETFD, 0) != 0)
            error = errno;
        if (error == 0) {
            execv(argv[0], argv.data());
            error = errno;
        }
        // A successful exec closes the pipe without a word.
        while (write(report[1], &error, sizeof error) < 0 && errno == EINTR) {
        }
        _exit(127);
    }
    close(report[1]);
    int error = child < 0 ? errno : 0;
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ssize_t count;
        while ((count = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        if (count != ssize_t(sizeof error))
            error = 0;
    }
    close(report[0]);
    return error;
}

} // namespace

StartedInstaller::StartedInstaller(const HeldInstaller& installer, const std::vector<std::string>& arguments,
                                   WindowId, std::chrono::milliseconds)
    : m_process(std::make_unique<Process>())
{
    if (!installer.isOpen())
        return;
    // The checked file is what has to be executable, not whatever lies under its name now.
    const int descriptor = installer.file().descriptor;
    struct stat status {
    };
    if (fstat(descriptor, &status) == 0 && (status.st_mode & S_IXUSR) == 0)
        fchmod(descriptor, (status.st_mode & 07777) | S_IXUSR);
    if (startDetached(descriptor, arguments) == 0)
        m_outcome = Outcome::Running;
}

StartedInstaller::~StartedInstaller() = default;

bool StartedInstaller::holdsItsFile() const
{
    // It runs from the descriptor, and its name no longer matters.
    return true;
}

std::optional<unsigned long> StartedInstaller::exitCode() const
{
    // Detached at its start: nobody here waits for it.
    return {};
}

// An installer here starts what it wants itself.
WaitingStep::WaitingStep(const HeldInstaller&, const std::string&) : m_process(std::make_unique<Process>()) {}

WaitingStep::~WaitingStep() = default;

bool WaitingStep::isRunning() const
{
    return false;
}

bool WaitingStep::follow(const StartedInstaller&)
{
    return false;
}

unsigned long WaitingStep::processId() const
{
    return 0;
}

bool WaitingStep::end(std::chrono::milliseconds)
{
    return true;
}

bool runsHere(const HeldInstaller&)
{
    return true;
}

} // namespace platform
