#include "lesson/Person.h"

#include "support/Paths.h"
#include "support/Wait.h"

#include <QDataStream>
#include <QDir>
#include <QHostAddress>
#include <QRect>
#include <QSettings>
#include <QTcpSocket>

#include <algorithm>
#include <stdexcept>

using inspector::Request;

namespace {

constexpr char client[] = "tovaPcClient";
constexpr char fileDialog[] = "pickhost";
const QString dataFolder = "AppData/Local/TovaPcClient/";

/// The client has better things to do than to answer the inspector without a break.
constexpr int glanceMs = 80;

bool isOnKeyboard(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character < 128; });
}

} // namespace

QString with(const QString& widget, const QString& text)
{
    return QString("%1[%2]").arg(widget, text);
}

Person::Person(QString name, const QString& serverHost) : m_name(std::move(name)), m_programInFront(client)
{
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
}

QString Person::file(const QString& relative) const
{
    return homePath(m_name + '/' + relative);
}

void Person::startsClient(const QStringList& arguments)
{
    m_screen.makeCurrent();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", file({}));
    environment.insert("XDG_RUNTIME_DIR", file({}));
    if (!environment.contains("TOVA_TEST_CAMERAS"))
        environment.insert("TOVA_TEST_CAMERAS", "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_PLUGIN_PATH", programPath("tests"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "inspector");
    // The freed memory that AddressSanitizer holds back counts towards the ceiling above which the client
    // drops video frames.
    environment.insert("ASAN_OPTIONS", "quarantine_size_mb=32:" + environment.value("ASAN_OPTIONS"));

    m_client.setProcessEnvironment(environment);
    m_client.setProcessChannelMode(QProcess::MergedChannels);
    m_client.setStandardOutputFile(file("terminal.txt"));
    m_client.start(programPath(client), arguments);
}

void Person::seesClientEnd()
{
    EXPECT_SOON(!runsClient()) << " for " << m_name;
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << m_name;
    EXPECT_EQ(m_client.exitCode(), 0) << m_name;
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
    waitFor(QString("saw %1 in %2").arg(what, widget),
            [&] { return picture.load(ask(Request::Picture, widget).toString()) && sight(picture); });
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
    return QImage(ask(Request::Screen).toString());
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
    const quint16 port = readFile(inspector::portFile(file({}), m_programInFront)).toUShort(&isPort);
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
