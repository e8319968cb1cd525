// The fixture of the platform tests: a private home folder, and the probe as a second process.
#pragma once

#include "platform/System.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

inline std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PlatformTest : public testing::Test
{
protected:
    PlatformTest()
    {
        fs::create_directory(home);
        moveHomeTo(home);
    }

    ~PlatformTest() override
    {
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    /// Lets the probe crash, and takes the dumps that it left out of their folder.
    std::vector<std::pair<fs::path, std::string>> dumpsAfterCrash(const std::string& cause) const
    {
        const fs::path folder = localAppData() / "TovaPcClient";
        const std::vector<fs::path> earlier = filesIn(folder);
        EXPECT_FALSE(Child(probe, {"crash", cause}).succeeds());

        std::vector<std::pair<fs::path, std::string>> dumps;
        for (const fs::path& file : filesIn(folder)) {
            if (file.extension() == ".dmp" && std::count(earlier.begin(), earlier.end(), file) == 0) {
                dumps.emplace_back(file.filename(), readFile(file));
                fs::remove(file);
            }
        }
        return dumps;
    }

    const std::string unique = std::to_string(std::random_device()());
    const fs::path home = fs::temp_directory_path() / ("tova-platform-" + unique);
    const fs::path probe = fs::absolute(fs::u8path(PROBE_PROGRAM));

private:
    static std::vector<fs::path> filesIn(const fs::path& folder)
    {
        std::error_code missing;
        return {fs::directory_iterator(folder, missing), {}};
    }
};
