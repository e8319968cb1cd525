// The build of the Windows dependencies over several runs: newer versions that cannot be downloaded or built,
// and runs killed halfway. A copy of packaging/windows/dependencies.sh runs beside a recipe of three small
// steps, with stand-ins on PATH for apt-get, dpkg-source and the cross compiler (dependencies/), in a folder
// of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// How a run of the script ends.
enum class Ends {
    AtOnce, ///< it exits with 0 and prints the prefix, and says nothing: it builds nothing
    InUse,  ///< it exits with 0 and prints the prefix
    Failed, ///< it exits with 1 and prints nothing
    Killed, ///< a step or the stand-in of rm and mv kills it
};

/// A file of the stand-ins' state, set for one run ("served/…" stays for the runs after it).
struct Setting {
    std::string path;
    std::string content;
};

Setting serve(const std::string& package, const std::string& version)
{
    return {"served/" + package, version};
}
Setting undownloadable(const std::string& package, const std::string& version)
{
    return {"undownloadable/" + package + "_" + version, ""};
}
Setting broken(const std::string& package, const std::string& version)
{
    return {"broken/" + package + "_" + version, ""};
}
Setting killedIn(const std::string& package, const std::string& version)
{
    return {"killed/" + package + "_" + version, ""};
}
/// Kills the run at its first rm or mv once it has stamped the recipe's last step. The run's folder is given
/// the stamp that the step has when the run starts.
const Setting killedAfterTheLastStamp{"kill-after/extras", ""};

struct ScriptRun {
    std::vector<Setting> settings;
    Ends ends;
    std::string holds;             ///< the prefix's files afterwards, where they are checked
    std::vector<std::string> says; ///< sentences that it prints
};

struct Case {
    const char* name;
    std::vector<ScriptRun> runs;
};

void PrintTo(const Case& tested, std::ostream* stream)
{
    *stream << tested.name;
}

std::string withCodec(const std::string& version)
{
    return "codec=" + version + " core=1.0-1 extras=2.0-1";
}
const std::string first = withCodec("1:5.1-1");

const ScriptRun firstBuild{
    {serve("corelib", "1.0-1"), serve("codec", "1:5.1-1"), serve("extras", "2.0-1")}, Ends::InUse, first};

std::string undownloaded(const std::string& served, const std::string& fetched, const std::string& fate)
{
    return "codec: codec/stable-security now serves " + served + " instead of " + fetched +
           ", but it could not be downloaded; " + fate + ", and " + served +
           " is tried again at the next build.";
}

const std::string stoppedHalfway =
    "A build of the Windows dependencies for x86_64 was stopped halfway; the one before it is taken back.";

const Case cases[] = {
    {"NewerVersionThatFailsToBuild",
     {firstBuild,
      {{serve("codec", "1:5.2-1"), broken("codec", "1:5.2-1")},
       Ends::InUse,
       first,
       {"The last good build of the Windows dependencies for x86_64 stays in use, with codec 1:5.1-1, "
        "and the Windows build goes on with it; the next build tries codec 1:5.2-1 again."}},
      {{}, Ends::InUse, withCodec("1:5.2-1"), {"are now built with codec 1:5.2-1, and in use."}}}},
    {"NewerVersionThatFailsToDownload",
     {firstBuild,
      {{serve("codec", "1:5.2-1"), undownloadable("codec", "1:5.2-1")},
       Ends::InUse,
       first,
       {undownloaded("5.2-1", "1:5.1-1", "1:5.1-1 stays in use")}},
      {{}, Ends::InUse, withCodec("1:5.2-1")}}},
    // The version that the libraries hold is named, not the one whose build failed.
    {"NewerVersionThatFailsToDownloadAfterOneThatFailedToBuild",
     {firstBuild,
      {{serve("codec", "1:5.2-1"), broken("codec", "1:5.2-1")}, Ends::InUse, first},
      {{serve("codec", "1:5.3-1"), undownloadable("codec", "1:5.3-1"), broken("codec", "1:5.2-1")},
       Ends::InUse,
       first,
       {undownloaded(
           "5.3-1", "1:5.2-1",
           "1:5.1-1, which the libraries for x86_64 hold, stays in use unless 1:5.2-1 is built now")}}}},
    // The next run takes back the build before, and names it where a newer version cannot be downloaded.
    {"RunKilledMidStep",
     {firstBuild,
      {{serve("codec", "1:5.2-1"), killedIn("codec", "1:5.2-1")}, Ends::Killed},
      {{serve("codec", "1:5.3-1"), undownloadable("codec", "1:5.3-1"), broken("codec", "1:5.2-1")},
       Ends::InUse,
       first,
       {undownloaded(
            "5.3-1", "1:5.2-1",
            "1:5.1-1, which the libraries for x86_64 hold, stays in use unless 1:5.2-1 is built now"),
        stoppedHalfway}},
      {{}, Ends::InUse, withCodec("1:5.3-1")}}},
    // The security fix that the killed run built must not be lost to the copy of the build before it.
    {"RunKilledAfterItsLastStamp",
     {firstBuild,
      {{serve("codec", "1:5.2-1"), killedAfterTheLastStamp}, Ends::Killed},
      {{}, Ends::AtOnce, withCodec("1:5.2-1")},
      {{serve("codec", "1:5.3-1"), broken("codec", "1:5.3-1")},
       Ends::InUse,
       withCodec("1:5.2-1"),
       {"stays in use, with codec 1:5.2-1, and the Windows build goes on with it"}}}},
    // Nothing whole is there to fall back on: the first build, failed or killed.
    {"StepNeverBuilt",
     {{{serve("corelib", "1.0-1"), serve("codec", "1:5.1-1"), serve("extras", "2.0-1"),
        broken("codec", "1:5.1-1")},
       Ends::Failed,
       "codec=1:5.1-1 core=1.0-1",
       {"Building codec 1:5.1-1 for x86_64 failed"}},
      {{killedIn("codec", "1:5.1-1")}, Ends::Killed},
      {{serve("codec", "1:5.2-1"), undownloadable("codec", "1:5.2-1"), broken("codec", "1:5.1-1")},
       Ends::Failed,
       "",
       {undownloaded("5.2-1", "1:5.1-1", "1:5.1-1 is built now"),
        "Building codec 1:5.1-1 for x86_64 failed"}},
      {{}, Ends::InUse, withCodec("1:5.2-1")}}},
};

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void write(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class Dependencies : public testing::TestWithParam<Case>
{
protected:
    Dependencies()
    {
        // What a killed run leaves dying is reaped here, so that the next run starts after all of it.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const fs::path standIns = STAND_INS;
        fs::create_directories(folder / "windows/patches");
        fs::copy_file(DEPENDENCIES_SCRIPT, folder / "windows/dependencies.sh");
        fs::copy_file(standIns / "recipe.sh", folder / "windows/recipe.sh");
        fs::create_directories(folder / "bin");
        const std::pair<const char*, const char*> links[] = {{"apt-get", "apt-get"},
                                                             {"dpkg-source", "dpkg-source"},
                                                             {"x86_64-w64-mingw32-g++-posix", "compiler"},
                                                             {"rm", "tripwire"},
                                                             {"mv", "tripwire"}};
        for (const auto& [name, standIn] : links)
            fs::create_symlink(standIns / standIn, folder / "bin" / name);
        fs::create_directories(folder / "home");
    }

    ~Dependencies() override { fs::remove_all(folder); }

    /// Runs the script with these settings, in a process group of its own, and waits for all of that group.
    int runScript(const std::vector<Setting>& settings)
    {
        for (const char* once : {"undownloadable", "broken", "killed", "kill-after"})
            fs::remove_all(folder / "state" / once);
        for (const Setting& setting : settings) {
            const bool stamp = setting.path.rfind("kill-after/", 0) == 0;
            write(folder / "state" / setting.path,
                  stamp ? contentOf(prefix() / ".recipe" / fs::path(setting.path).filename())
                        : setting.content);
        }

        std::vector<std::string> environment{
            "PATH=" + (folder / "bin").string() + ":" + std::getenv("PATH"),
            "HOME=" + (folder / "home").string(), "TOVA_WINDOWS_CACHE=" + (folder / "cache").string(),
            "STANDIN_STATE=" + (folder / "state").string(), "LC_ALL=C.UTF-8"};
        std::vector<char*> variables;
        for (std::string& variable : environment)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        const std::string script = (folder / "windows/dependencies.sh").string();
        const char* arguments[] = {"bash", script.c_str(), "x86_64", nullptr};
        const std::string out = (folder / "out.txt").string(), err = (folder / "err.txt").string();

        const pid_t id = fork();
        if (id == 0) {
            setpgid(0, 0);
            const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errors = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output < 0 || errors < 0 || chdir(folder.c_str()) != 0)
                _exit(126);
            dup2(output, STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            execve("/bin/bash", const_cast<char**>(arguments), variables.data());
            _exit(127);
        }
        setpgid(id, id);
        int status = -1;
        waitpid(id, &status, 0);
        while (waitpid(-id, nullptr, 0) > 0 || errno == EINTR) {
        }
        return status;
    }

    fs::path prefix() const { return folder / "cache/x86_64"; }

    /// The prefix's files, but its stamps: "name=content …", by name.
    std::string holds() const
    {
        std::vector<std::string> files;
        if (fs::is_directory(prefix()))
            for (const fs::directory_entry& entry : fs::directory_iterator(prefix()))
                if (entry.path().filename().string()[0] != '.') {
                    std::string content = contentOf(entry.path());
                    content.erase(std::remove(content.begin(), content.end(), '\n'), content.end());
                    files.push_back(entry.path().filename().string() + "=" + content);
                }
        std::sort(files.begin(), files.end());
        std::string text;
        for (const std::string& file : files)
            text += (text.empty() ? "" : " ") + file;
        return text;
    }

    const fs::path folder =
        fs::temp_directory_path() / ("dependencies-" + std::to_string(std::random_device()()));
};

} // namespace

TEST_P(Dependencies, KeepAWholeBuildInUse)
{
    int number = 0;
    for (const ScriptRun& run : GetParam().runs) {
        const int status = runScript(run.settings);
        const std::string said = contentOf(folder / "err.txt"), printed = contentOf(folder / "out.txt");
        SCOPED_TRACE("run " + std::to_string(++number) + ", which said:\n" + said);
        switch (run.ends) {
        case Ends::AtOnce:
            EXPECT_EQ(said, "");
            [[fallthrough]];
        case Ends::InUse:
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(printed, prefix().string() + "\n");
            break;
        case Ends::Failed:
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_EQ(printed, "");
            break;
        case Ends::Killed:
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            break;
        }
        if (!run.holds.empty()) {
            EXPECT_EQ(holds(), run.holds);
        }
        for (const std::string& sentence : run.says)
            EXPECT_NE(said.find(sentence), std::string::npos) << sentence;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Dependencies, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });
