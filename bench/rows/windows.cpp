// The time and the memory that the client for Windows needs to show its login window under Wine, against a
// bare Qt dialog built the same way, for each architecture. TOVA_WINDOWS_DIST names the 64-bit folder that is
// shipped and TOVA_WINDOWS_BARE_DIALOG the dialog's program; TOVA_WINDOWS32_DIST and
// TOVA_WINDOWS32_BARE_DIALOG the 32-bit ones, which the 64-bit Wine hands on to the 32-bit one. ./bench.sh
// builds them.
#include "bench/Starts.h"
#include "support/Paths.h"
#include "support/ServerTest.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

#include <cstdio>

namespace {

const QString wine64 = "/usr/lib/wine/wine64";

class WindowsStartOnScreen : public ServerTest
{
protected:
    /// The two variables name the folder and the dialog of one architecture, whose programs go where its
    /// installer puts them and are started by `wineLoader`.
    explicit WindowsStartOnScreen(const char* distVariable = "TOVA_WINDOWS_DIST",
                                  const char* dialogVariable = "TOVA_WINDOWS_BARE_DIALOG",
                                  const QString& programFiles = "Program Files", QString wineLoader = wine64)
        : distVariable(distVariable), dialogVariable(dialogVariable), programFiles(programFiles),
          loader(std::move(wineLoader))
    {
        environment.insert("WINEPREFIX", homePath("wine"));
        environment.insert("WINEDEBUG", "-all");
        environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml,winealsa.drv,winemenubuilder.exe=");
        environment.remove("QT_QPA_PLATFORM");
    }

    void SetUp() override
    {
        // Without them every start would wait in vain for a window.
        for (const char* variable : {distVariable, dialogVariable})
            ASSERT_FALSE(qEnvironmentVariableIsEmpty(variable))
                << variable << " names nothing; ./bench.sh sets it";
        // The prefix, and Wine's server kept running, so that neither program pays for them.
        QDir().mkpath(homePath("wine"));
        EXPECT_TRUE(run("/usr/lib/wine/wineserver64", {"--persistent"}));
        // The first program sets the prefix up, once: "wineboot --init" would boot it a second time.
        EXPECT_TRUE(run(wine64, {"cmd", "/c", "exit"}));
        folder = homePath("wine/drive_c/" + programFiles + "/TovaPcClient");
        if (!QFile::exists(folder)) {
            EXPECT_TRUE(run("cp", {"-R", qEnvironmentVariable(distVariable), folder}));
            EXPECT_TRUE(QFile::copy(qEnvironmentVariable(dialogVariable), folder + "/bare_dialog.exe"));
        }

        const QStringList users =
            QDir(homePath("wine/drive_c/users")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& user : users) {
            QSettings settings(
                homePath("wine/drive_c/users/" + user + "/AppData/Local/TovaPcClient/config.ini"),
                QSettings::IniFormat);
            settings.setValue("set/ServerIp", server.host());
            settings.setValue("set/udsServerIp", server.host());
        }
    }

    /// A failed row keeps its prefix, where the dump of a crash and Wine's state can be read afterwards.
    void TearDown() override
    {
        if (HasFailure()) {
            keepHome();
            std::printf("The Wine prefix of %s is kept in %s\n",
                        testing::UnitTest::GetInstance()->current_test_info()->name(),
                        qPrintable(homePath("wine")));
        }
    }

    ~WindowsStartOnScreen() override { run("/usr/lib/wine/wineserver64", {"--kill"}); }

    void compare(double Start::*figure, const QString& unit)
    {
        compareStarts([&] { return start("tovaPcClient.exe"); }, [&] { return start("bare_dialog.exe"); },
                      figure, unit, "to the login window");
    }

private:
    bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        return process.waitForFinished(patienceMs) && process.exitCode() == 0;
    }

    /// Wine starts a Windows program in the process that it was started as, when the loader is of the
    /// program's architecture, and its windows name that process. The 64-bit loader would start a 32-bit
    /// program in a process of its own, which is no child of the started one, and its window would not count.
    Start start(const QString& program)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        return watch.measure(process, loginTitle, loader, {folder + '/' + program});
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const char* const distVariable;
    const char* const dialogVariable;
    const QString programFiles;
    const QString loader;
    QString folder;
    StartWatch watch{[] { return crashDumpsIn(homePath("wine")); }};
};

class Windows32StartOnScreen : public WindowsStartOnScreen
{
protected:
    Windows32StartOnScreen()
        : WindowsStartOnScreen("TOVA_WINDOWS32_DIST", "TOVA_WINDOWS32_BARE_DIALOG", "Program Files (x86)",
                               "/usr/lib/wine/wine")
    {}
};

} // namespace

TEST_F(WindowsStartOnScreen, windows_start)
{
    compare(&Start::milliseconds, "ms");
}

TEST_F(WindowsStartOnScreen, windows_memory)
{
    compare(&Start::peakMiB, "MiB");
}

TEST_F(Windows32StartOnScreen, windows32_start)
{
    compare(&Start::milliseconds, "ms");
}

TEST_F(Windows32StartOnScreen, windows32_memory)
{
    compare(&Start::peakMiB, "MiB");
}
