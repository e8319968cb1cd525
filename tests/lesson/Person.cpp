#include "lesson/Person.h"

#include "foundation/session/Files.h"
#include "support/Paths.h"
#include "support/Wait.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHostAddress>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

using inspector::Request;

namespace {

constexpr char client[] = "tovaPcClient";
constexpr char fileDialog[] = "pickhost";
/// The inspector's name in a second copy of the client, which must not take the first one's place.
constexpr char secondClient[] = "second";
/// Below the home folder on either system.
const QString dataFolder = "AppData/Local/TovaPcClient/";

const QString wineFolder = "/usr/lib/wine/";
/// Wine comes with few fonts, and none for Chinese: the names that the client asks for go to one of Linux.
constexpr const char* chineseFonts[] = {"微软雅黑", "黑体", "宋体", "SimSun"};
constexpr char linuxChineseFont[] = "WenQuanYi Micro Hei";
/// The users have a Chinese Windows: its 8-bit code page is 936, and the user's folder has a Chinese name,
/// as Wine takes it from USER. Wine reads the code page from the locale, which the Linux side must know.
constexpr char windowsUser[] = "林老师";
constexpr char windowsLocale[] = "zh_CN.UTF-8";
/// Setting up a prefix takes much longer than any step of a lesson.
constexpr int wineSetupMs = 180'000;

/// The client has better things to do than to answer the inspector without a break.
constexpr int glanceMs = 80;

bool isOnKeyboard(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character < 128; });
}

/// Runs a program to its end, for the setting up of a computer, and returns what it wrote.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(wineSetupMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error(QString("%1 %2 failed: %3")
                                     .arg(program, arguments.join(' '), QString::fromUtf8(process.readAll()))
                                     .toStdString());
    }
    return QString::fromUtf8(process.readAll());
}

/// A folder of the Linux side as a Windows program names it, on Wine's drive Z:.
QString onDriveZ(const QString& path)
{
    return "Z:" + QDir(path).absolutePath();
}

/// The program of the client in the folder that is shipped.
QString shippedProgram()
{
    return qEnvironmentVariable("TOVA_WINDOWS_DIST") + "/tovaPcClient.exe";
}

} // namespace

bool isFor32Bits(const QString& program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4096);
    if (start.size() < 0x40 || !start.startsWith("MZ"))
        return false;
    const auto header = qFromLittleEndian<quint32>(start.constData() + 0x3c);
    if (header > quint32(start.size()) - 6 || start.mid(int(header), 4) != QByteArray("PE\0\0", 4))
        return false;
    return qFromLittleEndian<quint16>(start.constData() + header + 4) == 0x14c;
}

bool windowsBuildIs32Bits()
{
    return isFor32Bits(shippedProgram());
}

bool windowsAsked()
{
    return !qEnvironmentVariableIsEmpty("TOVA_WINDOWS_DIST") ||
           !qEnvironmentVariableIsEmpty("TOVA_WINDOWS_TESTS");
}

QString windowsMissing()
{
    for (const char* variable : {"TOVA_WINDOWS_DIST", "TOVA_WINDOWS_TESTS"}) {
        if (qEnvironmentVariableIsEmpty(variable))
            return QString("%1 names no folder of the Windows build").arg(variable);
    }
    if (!QFile::exists(shippedProgram()))
        return shippedProgram() + " is missing";
    const QString plugins = qEnvironmentVariable("TOVA_WINDOWS_TESTS") + "/generic";
    if (QDir(plugins).entryList({"*.dll"}, QDir::Files).isEmpty())
        return "the inspector is missing from " + plugins;
    if (!QFile::exists(wineFolder + "wine64"))
        return "the 64-bit Wine is missing";
    // The 64-bit Wine hands a 32-bit program on to the 32-bit one.
    if (windowsBuildIs32Bits() && !QFile::exists(wineFolder + "wine"))
        return "the 32-bit Wine is missing";
    return {};
}

QString with(const QString& widget, const QString& text)
{
    return QString("%1[%2]").arg(widget, text);
}

Person::Person(QString name, const QString& serverHost, System system, const Installation& installation)
    : m_name(std::move(name)), m_system(system), m_home(homePath(m_name)), m_programInFront(client)
{
    if (isWindows())
        setsUpWindows(installation);
    QDir().mkpath(file(dataFolder));
    QFile::setPermissions(file({}), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QSettings settings(file(dataFolder + "config.ini"), QSettings::IniFormat);
    settings.setValue("set/ServerIp", serverHost);
    settings.setValue("set/udsServerIp", serverHost);
    settings.setValue("set/MsgOutput", "1");
}

Person::~Person()
{
    m_client.kill();
    m_client.waitForFinished();
    if (isWindows()) { // and so whatever else runs in the prefix
        QProcess server;
        server.setProcessEnvironment(m_windowsEnvironment);
        server.start(m_wineServer, {"--kill"});
        server.waitForFinished();
    }
}

QString Person::file(const QString& relative) const
{
    return m_home + '/' + relative;
}

/// The prefix lies in the person's folder on the Linux side; from then on the home folder is the prefix's
/// user folder.
void Person::setsUpWindows(const Installation& installation)
{
    m_winePrefix = m_home + "/wine";
    m_screen.makeCurrent();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home);
    environment.insert("WINEPREFIX", m_winePrefix);
    environment.insert("WINEDEBUG", "-all");
    // Without the installers of .NET and of the browser engine, the machine's sound devices, and menu entries
    // on the Linux side.
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml,winealsa.drv,winemenubuilder.exe=");
    environment.remove("QT_QPA_PLATFORM");
    const QString locales = m_home + "/locales";
    QDir().mkpath(locales);
    run("localedef", {"-i", "zh_CN", "-f", "UTF-8", locales + '/' + windowsLocale}, environment);
    environment.insert("LOCPATH", locales);
    environment.insert("LC_ALL", windowsLocale);
    environment.insert("USER", windowsUser);
    environment.insert("LOGNAME", windowsUser);
    // A 64-bit Windows with 32-bit programs beside, or a 32-bit one, whose Wine is the 32-bit one.
    const bool windows32 = m_system == System::Windows32;
    if (windows32)
        environment.insert("WINEARCH", "win32");
    m_wine = wineFolder + (windows32 ? "wine" : "wine64");
    m_wineServer = wineFolder + (windows32 ? "wineserver32" : "wineserver64");
    QDir().mkpath(m_winePrefix);
    m_windowsEnvironment = environment;

    const QString& wine = m_wine;
    // The first program makes Wine set up the prefix and start its services, once: "wineboot --init" would
    // boot it a second time, and each service would then take seconds to start.
    run(wine, {"cmd", "/c", "exit"}, environment);
    for (const char* font : chineseFonts) {
        run(wine,
            {"reg", "add", R"(HKCU\Software\Wine\Fonts\Replacements)", "/v", font, "/d", linuxChineseFont,
             "/f"},
            environment);
    }
    if (windows32) {
        // The oldest Windows that the folder is for: Windows 7 with its service pack.
        run(wine, {"reg", "add", R"(HKCU\Software\Wine)", "/v", "Version", "/d", "win7", "/f"}, environment);
        const QString version = run(wine, {"cmd", "/c", "ver"}, environment).trimmed();
        if (!version.contains("Microsoft Windows 6.1.7601"))
            throw std::runtime_error("the 32-bit Windows reports " + version.toStdString() +
                                     ", not Windows 7");
    }
    // By default where its installer puts the client: a 32-bit client in the folder of 32-bit programs. It is
    // registered in the view of the registry of the program's architecture.
    const QString dist =
        installation.dist.isEmpty() ? qEnvironmentVariable("TOVA_WINDOWS_DIST") : installation.dist;
    m_windowsTests =
        installation.tests.isEmpty() ? qEnvironmentVariable("TOVA_WINDOWS_TESTS") : installation.tests;
    const bool for32Bits = isFor32Bits(dist + "/tovaPcClient.exe");
    if (windows32 && !for32Bits)
        throw std::runtime_error("a 64-bit client does not run on a 32-bit Windows");
    m_programFolder = installation.folder;
    if (m_programFolder.isEmpty())
        m_programFolder = for32Bits && !windows32 ? R"(C:\Program Files (x86)\TovaPcClient)"
                                                  : R"(C:\Program Files\TovaPcClient)";
    const QString program = fileOnWindows(m_programFolder);
    QDir().mkpath(QFileInfo(program).path());
    run("cp", {"-R", dist, program}, environment);
    m_program = program + "/tovaPcClient.exe";
    // With the list of what it put there, which the next installer reads (docs/updates.md).
    QStringList installed;
    for (QDirIterator file(program, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        installed << QDir(program).relativeFilePath(file.next()).replace('/', '\\');
    const QString list = (installed + installation.listed).join("\r\n") + "\r\n";
    if (!saveFile(program + "/installed-files.txt",
                  "\xff\xfe" + QByteArray(reinterpret_cast<const char*>(list.utf16()), list.size() * 2)))
        throw std::runtime_error("the list of the installed files cannot be written");
    if (!windows32) {
        m_registryView = QStringList{for32Bits ? "/reg:32" : "/reg:64"};
        m_otherRegistryView = QStringList{for32Bits ? "/reg:64" : "/reg:32"};
    }
    const QStringList entry{"reg", "add", R"(HKLM\Software\TovaPcClient)", "/v", "InstallDir", "/d"};
    if (installation.registered)
        run(wine, entry + QStringList{m_programFolder, "/f"} + m_registryView, environment);
    if (installation.made) {
        run(wine,
            QStringList{"reg", "add", R"(HKLM\Software\TovaPcClient)", "/v", "FolderMade", "/t", "REG_DWORD",
                        "/d", "1", "/f"} +
                m_registryView,
            environment);
    }
    if (installation.registered && installation.recorded) {
        const QString identity =
            run(wine, {probe(), "folder-identity", m_programFolder}, environment).trimmed();
        run(wine,
            QStringList{"reg", "add", R"(HKLM\Software\TovaPcClient)", "/v", "FolderId", "/d", identity,
                        "/f"} +
                m_registryView,
            environment);
    }
    if (!installation.decoy.isEmpty() && !windows32)
        run(wine, entry + QStringList{installation.decoy, "/f"} + m_otherRegistryView, environment);

    m_home = m_winePrefix + "/drive_c/users/" + windowsUser;
    if (!QFileInfo(m_home).isDir())
        throw std::runtime_error("Wine made no user folder " + m_home.toStdString());
}

void Person::startsClient(const QStringList& arguments)
{
    // The copy that an installer started, if any, has ended: this one is the person's own.
    m_clientRestarted = false;
    QFile::remove(inspector::portFile(m_home, client));
    starts(m_client, {}, arguments);
}

QString Person::startsClientCopiedTo(const QString& folder)
{
    const QString copy = fileOnWindows(folder);
    QDir().mkpath(QFileInfo(copy).path());
    run("cp", {"-R", QFileInfo(m_program).path(), copy}, m_windowsEnvironment);
    const QString program = copy + "/tovaPcClient.exe";
    m_clientRestarted = false;
    QFile::remove(inspector::portFile(m_home, client));
    starts(m_client, {}, {}, {program});
    return program;
}

void Person::opensShortcut(const QString& link)
{
    QFile::remove(inspector::portFile(m_home, client));
    // The shell starts the program that the link names, and waits for nothing.
    QProcess shell;
    starts(shell, {}, {}, {"start", link});
    if (!shell.waitForFinished(wineSetupMs) || shell.exitStatus() != QProcess::NormalExit ||
        shell.exitCode() != 0)
        throw std::runtime_error("the shell could not open " + link.toStdString());
    m_clientRestarted = true;
}

void Person::installsBy(const QString& installer, const QStringList& arguments)
{
    QFile::remove(inspector::portFile(m_home, client));
    QProcess installing;
    starts(installing, {}, {}, QStringList{installer} + arguments);
    if (!installing.waitForFinished(wineSetupMs) || installing.exitStatus() != QProcess::NormalExit ||
        installing.exitCode() != 0)
        throw std::runtime_error("the installer " + installer.toStdString() + " failed");
    m_clientRestarted = true;
}

QString Person::fileOnWindows(const QString& path) const
{
    return fromClient(QString(path).replace('\\', '/'));
}

QString Person::readsFolderIdentity(const QString& folder)
{
    return runsOnWindows(probe(), {"folder-identity", folder});
}

QString Person::probe() const
{
    return m_windowsTests + "/platform_probe.exe";
}

QMap<QString, QString> Person::readsRegistry(const QString& key, bool otherView)
{
    QMap<QString, QString> values;
    QProcess reg;
    reg.setProcessEnvironment(m_windowsEnvironment);
    reg.start(m_wine, QStringList{"reg", "query", key} + (otherView ? m_otherRegistryView : m_registryView));
    if (!reg.waitForFinished(wineSetupMs))
        throw std::runtime_error("reg does not end");
    const QString listing = QString::fromUtf8(reg.readAllStandardOutput());
    // reg says on its output, and by 1, that there is no such key. Anything else, such as a Wine that
    // could not start it, is no answer: it would read as a key without values.
    const QByteArray error = reg.readAllStandardError();
    if (reg.exitStatus() != QProcess::NormalExit || !error.isEmpty() ||
        (reg.exitCode() != 0 && reg.exitCode() != 1)) {
        throw std::runtime_error(QString("reg query %1 ended with %2: %3%4")
                                     .arg(key)
                                     .arg(reg.exitCode())
                                     .arg(listing, QString::fromUtf8(error))
                                     .toStdString());
    }
    // "    Name    REG_SZ    value", below the key's name.
    static const QRegularExpression value(R"(^ {4}(\S+) {4}REG_\w+ {4}(.*)$)",
                                          QRegularExpression::MultilineOption);
    for (auto match = value.globalMatch(listing); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        values.insert(found.captured(1), found.captured(2).trimmed());
    }
    return values;
}

void Person::startsSecondClient(const QString& notice)
{
    QProcess second;
    starts(second, secondClient, {});
    m_programInFront = secondClient;
    const auto firstInFrontAgain = qScopeGuard([this] { m_programInFront = client; });
    clicks(with("MessageTips", notice) + " PButtonClose");
    EXPECT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }))
        << "the second copy runs on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(runsClient()) << "the first copy ended";
}

/// `inspectorName` tells one copy of the client from another; empty for the program's own name.
void Person::starts(QProcess& process, const QString& inspectorName, const QStringList& arguments,
                    const QStringList& command)
{
    m_screen.makeCurrent();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString program = programPath(client);
    QStringList allArguments = arguments;
    // Wine hides the Linux side's variables for Qt from Windows programs, and hands them on under this name.
    QString qtVariable = "%1";
    if (isWindows()) {
        environment = m_windowsEnvironment;
        environment.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        qtVariable = "WINE%1";
        environment.insert(qtVariable.arg("QT_PLUGIN_PATH"), onDriveZ(m_windowsTests));
        allArguments = command.isEmpty() ? QStringList{m_program} + arguments : command;
        program = m_wine;
    } else {
        environment.insert("HOME", file({}));
        environment.insert("XDG_RUNTIME_DIR", file({}));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_PLUGIN_PATH", programPath("tests"));
        // The freed memory that AddressSanitizer holds back counts towards the ceiling above which the client
        // drops video frames.
        environment.insert("ASAN_OPTIONS", "quarantine_size_mb=32:" + environment.value("ASAN_OPTIONS"));
    }
    if (!environment.contains("TOVA_TEST_CAMERAS"))
        environment.insert("TOVA_TEST_CAMERAS", "1");
    if (m_cameraPalette >= 0)
        environment.insert("TOVA_TEST_PALETTE", QString::number(m_cameraPalette));
    environment.insert(qtVariable.arg("QT_QPA_GENERIC_PLUGINS"),
                       inspectorName.isEmpty() ? QString("inspector") : "inspector:" + inspectorName);

    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(
        file(inspectorName.isEmpty() ? "terminal.txt" : inspectorName + "-terminal.txt"));
    process.start(program, allArguments);
}

QString Person::fromClient(const QString& path) const
{
    // Wine keeps a link for each drive letter: "c:" to the prefix's drive_c, "z:" to the root.
    static const QRegularExpression drive("^[A-Za-z]:/");
    if (!isWindows() || !drive.match(path).hasMatch())
        return path;
    return m_winePrefix + "/dosdevices/" + path.left(2).toLower() + path.mid(2);
}

void Person::seesClientEnd()
{
    EXPECT_SOON(!runsClient()) << " for " << m_name;
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << m_name;
    EXPECT_EQ(m_client.exitCode(), 0) << m_name;
}

void Person::seesClientRestarted()
{
    seesClientEnd();
    // The answers come from the next copy once it has written its port anew.
    QFile::remove(inspector::portFile(m_home, client));
    m_clientRestarted = true;
}

void Person::seesWindowsAtRest()
{
    // Wine's server ends soon after the last program of the prefix, and Wine's own services with it.
    QProcess server;
    server.setProcessEnvironment(m_windowsEnvironment);
    server.start(m_wineServer, {"--wait"});
    EXPECT_TRUE(server.waitForFinished(wineSetupMs)) << "something still runs on " << m_name << "'s Windows";
    server.kill();
    server.waitForFinished();
}

QString Person::runsOnWindows(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(m_windowsEnvironment);
    process.start(m_wine, QStringList{program} + arguments);
    if (!process.waitForFinished(wineSetupMs))
        throw std::runtime_error(program.toStdString() + " does not end");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::unique_ptr<QProcess> Person::startsOnWindows(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_windowsEnvironment);
    process->start(m_wine, QStringList{program} + arguments);
    if (!process->waitForStarted())
        throw std::runtime_error(program.toStdString() + " does not start");
    return process;
}

QString Person::log() const
{
    return QString::fromUtf8(readFile(file(dataFolder + "MsgOutput.txt")));
}

QString Person::terminalOutput() const
{
    return QString::fromUtf8(readFile(file("terminal.txt")));
}

// Eyes

void Person::sees(const QString& widget)
{
    waitFor("saw " + widget, [&] { return ask(Request::IsUncovered, widget).toBool(); });
}

void Person::seesNo(const QString& widget)
{
    waitFor("was rid of " + widget, [&] { return !isShown(widget); });
}

void Person::missesOn(const QString& bar, const QString& widget)
{
    waitFor(QString("saw %1 without %2").arg(bar, widget), [&] {
        moveHand();
        return isShown(bar) && !isShown(widget) && isShown(bar);
    });
}

QImage Person::seesIn(const QString& widget, const QString& what, const Sight& sight)
{
    sees(widget);
    QImage picture;
    waitFor(QString("saw %1 in %2").arg(what, widget), [&] {
        return picture.load(fromClient(ask(Request::Picture, widget).toString())) && sight(picture);
    });
    return picture;
}

QImage Person::looksAt(const QString& widget)
{
    return seesIn(widget, "anything", [](const QImage&) { return true; });
}

QString Person::reads(const QString& widget)
{
    QString text;
    waitFor("read anything in " + widget, [&] {
        text = ask(Request::Text, widget).toString();
        return !text.isEmpty();
    });
    return text;
}

QString Person::readsClipboard()
{
    waitFor("had a text on the clipboard", [&] { return !ask(Request::Clipboard).toString().isEmpty(); });
    return ask(Request::Clipboard).toString();
}

QImage Person::screen()
{
    return QImage(fromClient(ask(Request::Screen).toString()));
}

// Hands

void Person::pointsAt(const QString& widget)
{
    waitFor("could reach " + widget, [&] {
        if (const QVariant geometry = ask(Request::Geometry, widget); geometry.isValid())
            m_aim = geometry.toRect().center();
        moveHand();
        return ask(Request::WouldTakeClick, widget).toBool();
    });
}

void Person::clicks(const QString& widget)
{
    pointsAt(widget);
    xdotool({"click", "1"});
}

void Person::drags(const QString& widget, const QPoint& from, const QPoint& to)
{
    pointsAt(widget);
    const QPoint origin = ask(Request::Geometry, widget).toRect().topLeft();
    dragOnScreen(origin + from, origin + to);
    m_aim = origin + to;
}

void Person::types(const QString& widget, const QString& text)
{
    waitFor("had the keyboard in " + widget, [&] { return ask(Request::HasFocus, widget).toBool(); });
    m_screen.makeCurrent();
    if (isOnKeyboard(text))
        xdotool({"type", text});
    else
        ask(Request::Compose, text);
    waitFor("saw the typed text in " + widget,
            [&] { return ask(Request::Text, widget).toString().contains(text); });
}

void Person::fillsIn(const QString& widget, const QString& text)
{
    clicks(widget);
    types(widget, text);
}

void Person::presses(const QString& keys)
{
    m_screen.makeCurrent();
    xdotool({"key", keys});
}

void Person::picksFile(const QString& path)
{
    m_programInFront = fileDialog;
    sees("QFileDialog");
    types("fileNameEdit", path);
    presses("Return");
    m_programInFront = client;
    seesNo("PickhostDialog");
}

/// The hand is never quite still, which is what brings the classroom's bars into view and keeps them there.
void Person::moveHand()
{
    ++m_moveCount;
    const QPoint tremor(m_moveCount % 5 - 2, m_moveCount / 5 % 5 - 2);
    m_screen.makeCurrent();
    pointOnScreen(m_aim + tremor);
}

// The inspector

/// The answer is invalid while the program is not there yet.
QVariant Person::ask(Request request, const QString& argument)
{
    bool isPort = false;
    const quint16 port = readFile(inspector::portFile(m_home, m_programInFront)).toUShort(&isPort);
    if (!isPort)
        return {};
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected())
        return {};

    QDataStream stream(&socket);
    stream << request << argument;
    QVariant answer;
    do {
        if (!socket.waitForReadyRead(patienceMs))
            throw std::runtime_error(m_name.toStdString() + "'s client hangs, or has crashed");
        stream.startTransaction();
        stream >> answer;
    } while (!stream.commitTransaction());
    return answer;
}

bool Person::isShown(const QString& widget)
{
    return ask(Request::Geometry, widget).isValid();
}

void Person::waitFor(const QString& what, const std::function<bool()>& condition)
{
    const auto endedOrMet = [&] { return !runsClient() || condition(); };
    if (!waitUntil(endedOrMet, patienceMs, glanceMs))
        throw std::runtime_error(QString("%1 never %2").arg(m_name, what).toStdString());
    if (!runsClient())
        throw std::runtime_error(QString("%1's client ended before they %2").arg(m_name, what).toStdString());
}

void Person::confirms(const QString& question)
{
    clicks(with("MessageTips", question) + " PButtonOk");
}
