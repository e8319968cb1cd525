#include "BuildSettings.h"
#include "platform/Memory.h"
#include "platform/PlatformTest.h"
#include "platform/Programs.h"

#include <regex>

using Instance = PlatformTest;
using Crash = PlatformTest;
using Programs = PlatformTest;

TEST_F(Instance, IsRefusedToASecondProcessUntilTheFirstDies)
{
    Child first(probe, {"lock"});
    ASSERT_EQ(first.readLine(), "first");
    Child second(probe, {"lock"});
    EXPECT_EQ(second.readLine(), "not first");

    // The second one is still showing its notice, and must not have kept the lock alive.
    first.kill();
    EXPECT_EQ(Child(probe, {"lock"}).readLine(), "first");
}

TEST_F(Crash, EndsTheProcessAndLeavesOneDump)
{
    for (const char* cause : {"bad-pointer", "stack-overflow", "uncaught-exception"}) {
        SCOPED_TRACE(cause);
        const auto dumps = dumpsAfterCrash(cause);
        ASSERT_EQ(dumps.size(), 1u);
        const auto& [name, content] = dumps.front();
        EXPECT_TRUE(std::regex_match(name.string(), std::regex(R"(\d+\.dmp)"))) << name;
        EXPECT_THAT(content.substr(0, 16), testing::StartsWith(dumpSignature));
    }
}

TEST_F(Programs, KnowTheirVersion)
{
    EXPECT_EQ(Child(probe, {"version", probe.u8string()}).readLine(), build::version);

    std::ofstream(home / "notes.exe") << "no program";
    EXPECT_EQ(platform::fileVersion((home / "notes.exe").u8string()), "");
    EXPECT_EQ(platform::fileVersion((home / "missing.exe").u8string()), "");
}

TEST_F(Programs, AreMarkedAsInstallers)
{
    const fs::path installer = home / fs::u8path("升级包.exe");
    std::ofstream(installer) << "an installer";
    ASSERT_FALSE(isMarkedAsInstaller(installer));
    EXPECT_TRUE(platform::markRunAsAdministrator(installer.generic_u8string()));
    EXPECT_TRUE(isMarkedAsInstaller(installer));
}

TEST_F(Programs, AreEndedByTheirWholeName)
{
    const std::string name = "课堂-" + unique + ".exe";
    copyProgram(probe, home / fs::u8path(name));
    Child victim(home / fs::u8path(name), {"idle"});
    ASSERT_EQ(victim.readLine(), "running");

    EXPECT_FALSE(platform::endProcessByName(unique + ".exe"));
    ASSERT_TRUE(platform::endProcessByName(name));
    EXPECT_FALSE(victim.succeeds());
}

TEST(Memory, GrowsWithWhatTheProcessFills)
{
    constexpr std::size_t size = 64 << 20;
    const std::uint64_t before = platform::committedMemory();
    const std::string filled(size, 'x');
    const std::uint64_t after = platform::committedMemory();
    EXPECT_GT(before, 0u);
    EXPECT_GT(after, before + filled.size() * 9 / 10);
}
