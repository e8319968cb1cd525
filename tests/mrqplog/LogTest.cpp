/*
 * Writes through the log and compares the resulting file byte for byte, with the time stamps
 * replaced. The log is one state for the whole program, so each test opens it in a folder of its
 * own and the fixture closes it again.
 */
#include "mrqplog/mrqplog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

namespace {

class Log : public testing::Test
{
protected:
    Log() { std::filesystem::create_directory(folder); }

    ~Log() override
    {
        // Closed before its folder is removed, and so that the next test does not find it open.
        kw::log_uninit();
        std::filesystem::remove_all(folder);
    }

    std::string content() const
    {
        // Binary, so that the \r\n line ends are compared as they are.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// The content with "T: " in place of each well-formed time stamp.
    std::string lines() const
    {
        // Month and day have no leading zero: 3/7 matches and 03/07 does not.
        return std::regex_replace(content(), std::regex(R"(20\d\d/[1-9]\d?/[1-9]\d? \d\d:\d\d:\d\d : )"),
                                  "T: ");
    }

    // The random number keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mrqplog-" + std::to_string(std::random_device()()));
    const std::string path = (folder / "log.txt").string();
};

} // namespace

TEST_F(Log, AppendsStampedLinesWhileItIsOpen)
{
    kw::log("before");
    ASSERT_EQ(kw::log_init(path.c_str()), 0);
    // A second init succeeds but changes nothing: the lines below still go to the first file.
    EXPECT_EQ(kw::log_init((folder / "other.txt").string().c_str()), 0);
    kw::log("%s %d", "abc", 7);
    kw::log(nullptr);
    kw::log_uninit();
    kw::log("between");

    ASSERT_EQ(kw::log_init(path.c_str()), 0);
    kw::log("two\nlines");
    // Lines logged while closed and the null format leave no trace, and the reopened file is
    // continued, not emptied.
    EXPECT_EQ(lines(), "T: abc 7\r\nT: two\r\nlines\r\n");
}

TEST_F(Log, CutsALongLine)
{
    ASSERT_EQ(kw::log_init(path.c_str()), 0);
    kw::log("%s", std::string(2000, 'x').c_str());
    // The limit covers the whole line: 1022 bytes of stamp and text and two for the line end.
    ASSERT_EQ(content().size(), 1024u);
    EXPECT_EQ(content().substr(1020), "xx\r\n");
}

TEST_F(Log, ReportsAFileItCannotOpenAndTriesAgainLater)
{
    const std::string missing = (folder / "missing" / "log.txt").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(kw::log_init(missing.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open " + missing + " err\n");
    EXPECT_EQ(kw::log_init(nullptr), -1);
    EXPECT_EQ(kw::log_init(path.c_str()), 0);
}

TEST_F(Log, KeepsTheLinesOfTwoThreadsApart)
{
    ASSERT_EQ(kw::log_init(path.c_str()), 0);
    const auto write = [] {
        for (int count = 0; count < 100; ++count)
            kw::log("%s", "line");
    };
    std::thread other(write);
    write();
    other.join();

    std::string expected;
    // Both threads log the same text, so their order does not matter, but a torn or missing line
    // among the 2 * 100 does.
    for (int count = 0; count < 200; ++count)
        expected += "T: line\r\n";
    EXPECT_EQ(lines(), expected);
}
