#include "platform/Programs.h"

#include "BuildSettings.h"

#include <signal.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

std::string fileVersion(const std::string& path)
{
    // Executables carry no version resource here, so only the running one knows its version.
    std::error_code error;
    return fs::equivalent(path, "/proc/self/exe", error) ? build::version : "";
}

bool markRunAsAdministrator(const std::string& path)
{
    // There is no such marker here: an installer asks for rights itself, but it has to be executable.
    std::error_code error;
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add, error);
    return !error;
}

bool endProcessByName(const std::string& executableName)
{
    std::error_code error;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
        const pid_t id = std::atoi(process.path().filename().c_str());
        const fs::path executable = fs::read_symlink(process.path() / "exe", error);
        if (id > 0 && !error && executable.filename() == executableName && kill(id, SIGKILL) == 0)
            return true;
    }
    return false;
}

} // namespace platform
