#pragma once

#include "platform/Ping.h"

#include <QProcess>
#include <QTimer>

#include <optional>

enum class NetworkQuality { Excellent, Good, Fair, Poor };

/// Whether `text` is a host name or an address, and so cannot be taken for an option of a program.
bool isHostOrAddress(const QString& text);
/// The delay that the output of a ping reports, in whole milliseconds.
std::optional<int> pingDelay(const QByteArray& output, const platform::PingProgram& ping);
NetworkQuality qualityOfDelay(std::optional<int> delayMs);
/// "优", "良", "中" or "差", which also names the picture.
QString qualityName(NetworkQuality quality);

/// Measures the way to the media server with the system's ping program, without waiting for it.
class NetworkProbe : public QObject
{
    Q_OBJECT

public:
    NetworkProbe(const QString& host, QObject* parent);
    ~NetworkProbe() override;

    /// Starts a measurement, unless one is running.
    void slot_GetNetDelayLoss();

signals:
    void measured(NetworkQuality quality);

private:
    const QString m_host;
    QProcess m_ping;
    QTimer m_patience;
};
