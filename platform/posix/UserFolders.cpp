#include "platform/posix/UserFolders.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

} // namespace

std::string platform::localAppDataFolder()
{
    return homeFolder() + "/AppData/Local";
}

std::string platform::stateFile(const char* name)
{
    const std::string folder = homeFolder() + "/.local/state/TovaPcClient/";
    std::error_code ignored; // opening the file reports the failure
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    return folder + name;
}
