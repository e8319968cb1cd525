// What the tests need of the operating system, written apart from the layer that they test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

/// Another process. It is killed, at the latest, when this goes.
class Child
{
public:
    Child(const fs::path& program, const std::vector<std::string>& arguments);
    ~Child();

    /// The next line of its standard output, without the line end; empty when it has ended.
    std::string readLine();
    /// Waits for its end. True when that was an orderly exit with the code 0.
    bool succeeds();
    /// Leaves it no chance to clean up, and waits until it is gone.
    void kill();

private:
    struct Process;
    std::unique_ptr<Process> m_process;
};

/// Somebody else on the desktop, who keeps the hot keys that he gets for as long as he lives.
class HotKeyRival
{
public:
    HotKeyRival();
    ~HotKeyRival();

    /// False when the system refuses, because the combination is taken.
    bool take(unsigned modifiers, unsigned nativeKey);

private:
    struct Desktop;
    std::unique_ptr<Desktop> m_desktop;
};

/// A copy of the program that runs where it is put. On Windows the DLLs that lie beside it go along.
void copyProgram(const fs::path& program, const fs::path& copy);
/// Windows only: copies the DLLs that lie beside `program` into `folder`, where another copy of it (a signed
/// one, say) is to run.
void copyRunTime(const fs::path& program, const fs::path& folder);

/// Makes `folder` the home of this process and of its children, without a display or a sound server. Windows
/// cannot do that; under Wine the user is that of a prefix made for the tests.
void moveHomeTo(const fs::path& folder);

fs::path localAppData();
bool hasSoundOutput();
bool isMarkedAsInstaller(const fs::path& program);

/// What every crash dump begins with.
extern const char dumpSignature[];
