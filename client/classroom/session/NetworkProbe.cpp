/*
 * Runs the system's ping as a child process and grades the delay it prints. slot_GetNetDelayLoss()
 * starts the process and a one-second timer that kills it if it takes too long. A normal end and a
 * kill both arrive at the finished handler, which parses the output and emits measured(). A
 * program that cannot be started is reported through errorOccurred instead.
 */
#include "classroom/session/NetworkProbe.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {

constexpr int patienceMs = 1000;

} // namespace

bool isHostOrAddress(const QString& text)
{
    // The first character must be a letter, a digit or a colon: "media-1" passes, "-t" and an
    // empty text do not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[0-9A-Za-z:][0-9A-Za-z:._-]*"));
    return pattern.match(text).hasMatch();
}

std::optional<int> pingDelay(const QByteArray& output, const platform::PingProgram& ping)
{
    const QString text = QTextCodec::codecForName(ping.outputEncoding.c_str())->toUnicode(output);
    for (const std::string& word : ping.delayWords) {
        // "time=12ms", "time=0.045 ms", and "time<1ms" for what is too fast to measure.
        const QRegularExpression delay(QString::fromStdString(word) + R"([=<]\s*(\d{1,6})(\.\d+)?\s*ms)");
        // The first wording that matches decides. The fraction is dropped, so "time=0.045 ms"
        // gives 0 and "time<1ms" gives 1. Six digits at most keep toInt() from overflowing.
        if (const auto match = delay.match(text); match.hasMatch())
            return match.captured(1).toInt();
    }
    return std::nullopt;
}

NetworkQuality qualityOfDelay(std::optional<int> delayMs)
{
    // Upper bounds belong to the better grade: 25 is Excellent, 26 Good, 75 Good, 76 Fair, 225
    // Fair and 226 Poor. No delay counts as Poor.
    if (!delayMs || *delayMs > 225)
        return NetworkQuality::Poor;
    if (*delayMs > 75)
        return NetworkQuality::Fair;
    return *delayMs > 25 ? NetworkQuality::Good : NetworkQuality::Excellent;
}

QString qualityName(NetworkQuality quality)
{
    switch (quality) {
    case NetworkQuality::Excellent:
        return "优";
    case NetworkQuality::Good:
        return "良";
    case NetworkQuality::Fair:
        return "中";
    case NetworkQuality::Poor:
        break;
    }
    return "差";
}

NetworkProbe::NetworkProbe(const QString& host, QObject* parent) : QObject(parent), m_host(host)
{
    // The wording that is looked for is that of the untranslated program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    m_ping.setProcessEnvironment(environment);

    m_patience.setSingleShot(true);
    m_patience.setInterval(patienceMs);
    connect(&m_patience, &QTimer::timeout, &m_ping, &QProcess::kill);

    connect(&m_ping, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this] {
        m_patience.stop();
        // The exit status is not looked at: a ping killed after it printed a delay is still graded
        // by that delay.
        emit measured(qualityOfDelay(pingDelay(m_ping.readAll(), platform::pingProgram())));
    });
    // QProcess sends no finished() when the start fails, so the result has to be emitted here.
    // Other errors are left to the finished handler, or a killed ping would be reported twice.
    connect(&m_ping, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit measured(NetworkQuality::Poor);
    });
}

NetworkProbe::~NetworkProbe()
{
    // Disconnecting comes first, because the kill and the wait below can make the process emit
    // finished() into an object that is being destroyed.
    m_ping.disconnect(this);
    m_ping.kill();
    m_ping.waitForFinished(patienceMs);
}

void NetworkProbe::slot_GetNetDelayLoss()
{
    if (m_ping.state() != QProcess::NotRunning)
        return;
    if (!isHostOrAddress(m_host)) {
        emit measured(NetworkQuality::Poor);
        return;
    }

    const platform::PingProgram ping = platform::pingProgram();
    QStringList arguments;
    for (const std::string& option : ping.options)
        arguments << QString::fromStdString(option);
    m_patience.start();
    m_ping.start(QString::fromStdString(ping.name), arguments << m_host, QIODevice::ReadOnly);
}
