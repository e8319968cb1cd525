#pragma once

#include "lesson/Sights.h"
#include "lesson/inspector/Protocol.h"
#include "support/VirtualScreen.h"

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QVariant>

#include <functional>
#include <memory>

/// The step of a widget path for a widget in which `text` can be read.
QString with(const QString& widget, const QString& text);

/// The system of a person's computer. A Windows computer runs the client for Windows under Wine, from a copy
/// of the folder that is shipped (TOVA_WINDOWS_DIST), with the inspector of the Windows build (in the folder
/// "generic" below TOVA_WINDOWS_TESTS). Windows is a 64-bit one, which runs programs of either architecture;
/// Windows32 a 32-bit Windows 7, for the 32-bit build only.
enum class System { Linux, Windows, Windows32 };

/// Whether the Windows build that the tests name is the 32-bit one.
bool windowsBuildIs32Bits();
/// Whether a Windows program is built for 32-bit x86, by the machine field of its PE header.
bool isFor32Bits(const QString& program);

/// How a Windows computer has the client installed: which folder that is shipped, where, and what else its
/// registry holds.
struct Installation {
    /// The folder that is shipped, and the tests of its build (see Person); empty for TOVA_WINDOWS_DIST and
    /// TOVA_WINDOWS_TESTS.
    QString dist;
    QString tests;
    /// The program's folder, as Windows names it; empty for where the installer of its architecture puts it.
    /// It is registered in the registry's view of the program's architecture.
    QString folder;
    /// Where an entry of the registry's other view says the client is, as one that another installation left;
    /// empty for none. A 32-bit Windows has no other view.
    QString decoy;
    /// What the list of the installed files, which the installer leaves in the folder, names besides the
    /// folder's files, as an older installer may have left it.
    QStringList listed;
    /// Whether the folder is registered; a folder that is not may be any program's, as to an installer.
    bool registered = true;
    /// Whether the client's key records, as the installer does, that the installer made the folder, and, for
    /// a registered folder, the folder's identity, by which the installer finds it again.
    bool made = false;
    bool recorded = true;
};

/// Whether the tests are asked to run the Windows build: then what is missing for it fails them.
bool windowsAsked();
/// Why a Windows computer cannot be set up here; empty when it can.
QString windowsMissing();

/// Somebody at a computer of their own, with its own screen and home folder, who runs the built client.
///
/// The hands are the X server's pointer and keyboard; the eyes are the inspector plugin. Widgets are named by
/// paths (see inspector/WidgetPath.h). Each step waits until it can be taken and is then taken once; one that
/// never can ends the test with an exception.
class Person
{
public:
    /// Sets the client up for that server, with its log switched on. A Windows computer gets a Wine prefix of
    /// its own, whose user folder is the home folder, and the program installed as its installer does.
    Person(QString name, const QString& serverHost, System system = System::Linux,
           const Installation& installation = {});
    ~Person();

    const QString& name() const { return m_name; }
    /// A path in this person's home folder.
    QString file(const QString& relative) const;

    /// The palette of the generated camera of the clients that are started next; by chance without this.
    void choosesCameraPalette(int palette) { m_cameraPalette = palette; }
    void startsClient(const QStringList& arguments = {});
    /// On Windows: starts the client from a copy of the program's folder in `folder` (as Windows names it),
    /// which nothing registers, as a user does who unpacked the shipped zip there. Returns the copy's
    /// program.
    QString startsClientCopiedTo(const QString& folder);
    bool runsClient() const { return m_clientRestarted || m_client.state() != QProcess::NotRunning; }
    /// Starts the client once more while it runs. The second copy must say `notice`, and end by itself in
    /// good order once that is closed; the first runs on.
    void startsSecondClient(const QString& notice);
    /// Waits for the client to end by itself, and in good order.
    void seesClientEnd();
    /// As `seesClientEnd`, when a program that the client started (an installer) starts it anew. The steps
    /// that follow are taken in that copy, which this person can neither end nor see end.
    void seesClientRestarted();
    /// Where the program of the client is installed.
    const QString& programFile() const { return m_program; }
    /// Its folder, as Windows names it.
    const QString& programFolder() const { return m_programFolder; }
    /// The Linux path of a path on a Windows computer ("C:\…").
    QString fileOnWindows(const QString& path) const;
    /// The values of a key of the computer's registry, in the view where the client is registered, or in the
    /// other one; empty when there is no such key.
    QMap<QString, QString> readsRegistry(const QString& key, bool otherView = false);
    /// The identity of a folder, as the installer records it ("none" where it cannot be opened).
    QString readsFolderIdentity(const QString& folder);
    /// Starts the client as the user would by a shortcut (a ".lnk" file), given as Windows names it. As with
    /// `seesClientRestarted`, this person can neither end nor see end the copy that the shell starts.
    void opensShortcut(const QString& link);
    /// Runs an installer of the client (a Linux path) to its end, as an administrator does. As with
    /// `opensShortcut`, this person can neither end nor see end the client that it starts.
    void installsBy(const QString& installer, const QStringList& arguments);
    /// Waits until nothing runs any more on a Windows computer: neither the client nor what it started.
    void seesWindowsAtRest();
    /// Runs a program of the Windows build on a Windows computer to its end, and returns what it wrote.
    QString runsOnWindows(const QString& program, const QStringList& arguments);
    /// Starts a program of the Windows build on a Windows computer, beside what runs there. It has to end
    /// when its input does.
    std::unique_ptr<QProcess> startsOnWindows(const QString& program, const QStringList& arguments);

    // Eyes
    void sees(const QString& widget);
    void seesNo(const QString& widget);
    /// As `seesNo`, but while the bar that would hold the widget is in view.
    void missesOn(const QString& bar, const QString& widget);
    /// Waits until the widget's picture shows the sight, and returns that picture.
    QImage seesIn(const QString& widget, const QString& what, const Sight& sight);
    QImage looksAt(const QString& widget);
    QString reads(const QString& widget);
    QString readsClipboard();
    QImage screen();

    // Hands
    void pointsAt(const QString& widget);
    void clicks(const QString& widget);
    /// Answers yes to the shared message box that asks this.
    void confirms(const QString& question);
    /// The points are the widget's own.
    void drags(const QString& widget, const QPoint& from, const QPoint& to);
    /// Types into a widget that must have the keyboard by itself.
    void types(const QString& widget, const QString& text);
    void fillsIn(const QString& widget, const QString& text);
    /// `keys` as xdotool names them: "Return", "ctrl+z".
    void presses(const QString& keys);
    /// Works the file dialog, which is a program of its own.
    void picksFile(const QString& path);

    /// What the client has written to its log, and to the terminal.
    QString log() const;
    QString terminalOutput() const;

private:
    void setsUpWindows(const Installation& installation);
    /// The platform tests' probe of the installed folder's build, which answers what Windows says.
    QString probe() const;
    /// `command` is what Wine runs; empty for the program with the arguments.
    void starts(QProcess& process, const QString& inspectorName, const QStringList& arguments,
                const QStringList& command = {});
    /// The Linux path of a path that the client gave.
    QString fromClient(const QString& path) const;
    QVariant ask(inspector::Request request, const QString& argument = {});
    bool isShown(const QString& widget);
    void waitFor(const QString& what, const std::function<bool()>& condition);
    void moveHand();

    const QString m_name;
    const System m_system;
    VirtualScreen m_screen{"1366x768"};
    QString m_home;
    bool isWindows() const { return m_system != System::Linux; }

    QString m_winePrefix;
    /// Wine's loader and server for the prefix's architecture.
    QString m_wine;
    QString m_wineServer;
    QProcessEnvironment m_windowsEnvironment;
    /// The tests of the installed folder's build.
    QString m_windowsTests;
    QString m_program;
    QString m_programFolder;
    /// The option of Wine's "reg" for the view where the client is registered, and for the other one.
    QStringList m_registryView;
    QStringList m_otherRegistryView;
    int m_cameraPalette = -1;
    QProcess m_client;
    bool m_clientRestarted = false;
    QString m_programInFront;
    QPoint m_aim{100, 100};
    int m_moveCount = 0;
};
