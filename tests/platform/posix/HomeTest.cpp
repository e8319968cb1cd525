// What Windows does by itself for each user, and the POSIX side has to do for each home folder.
#include "platform/DataProtection.h"
#include "platform/HotKey.h"
#include "platform/PlatformTest.h"

#include <csignal>

using Instance = PlatformTest;
using Crash = PlatformTest;
using Protection = PlatformTest;
using HotKey = PlatformTest;

TEST_F(Instance, IsOneForEachHomeAndSurvivesTheDataDirectory)
{
    Child first(probe, {"lock"});
    ASSERT_EQ(first.readLine(), "first");
    fs::remove_all(localAppData());
    EXPECT_EQ(Child(probe, {"lock"}).readLine(), "not first");

    moveHomeTo(home / "neighbour");
    EXPECT_EQ(Child(probe, {"lock"}).readLine(), "first");
}

TEST_F(Crash, DumpHoldsSignalAndBacktrace)
{
    for (const auto& [cause, signal] : {std::pair{"bad-pointer", SIGSEGV}, {"uncaught-exception", SIGABRT}}) {
        const auto dumps = dumpsAfterCrash(cause);
        ASSERT_EQ(dumps.size(), 1u);
        const std::string& content = dumps.front().second;
        EXPECT_THAT(content, testing::StartsWith("signal " + std::to_string(signal) + "\nbacktrace:\n"));
        // The filter's own frames are followed by those of the code that it interrupted.
        EXPECT_THAT(content, testing::ContainsRegex("platform_probe.*libc.*platform_probe"));
    }
}

TEST_F(Protection, KeyIsOwnerOnlyAndOutsideTheDataDirectory)
{
    const std::string bytes = platform::protectForUser("open sesame").value();
    const fs::path key = home / ".local/state/TovaPcClient/protection.key";
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(key.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(localAppData()));

    moveHomeTo(home / "neighbour");
    EXPECT_EQ(platform::unprotectForUser(bytes), std::nullopt);
}

TEST_F(HotKey, IsFreeWithoutADisplay)
{
    EXPECT_TRUE(platform::tryHotKey(1, platform::HotKeyControl, platform::enterKey));
}
