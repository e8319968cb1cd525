// One live recording, from the connection to the recording server until it is uploaded or given up.
#pragma once

#include "hub_media/hub_media.h"

#include <QTimer>

#include <memory>

class QDateTime;
class QPixmap;

/// What the recording-server and live-state replies say about where a recording goes.
struct RecordingTarget {
    QString host;
    int port = -1;
    QString rtmpAddress; ///< holds the key of the stream: not for the log
};

/// The text that names a recording for the service. Commas and equals signs of the course name are written
/// full-width, as they would otherwise start new fields.
QByteArray recordingNotice(QString courseName, const QDateTime& time, int userId, int organisationId,
                           int roomId);

/// Deleting it without `upload` discards the recording. GUI thread only.
class LiveRecording : public QObject
{
    Q_OBJECT

public:
    LiveRecording(std::unique_ptr<hub_media> client, QObject* parent);

    /// To be called when the library has connected.
    void start(const QString& rtmpAddress);
    bool isRunning() const { return m_running; }

    /// Shows the picture in the recording from now on.
    void pushPicture(const QPixmap& picture);

    /// Recordings of a minute or less are not stored, nor is one that never started.
    bool isWorthStoring() const { return m_worthStoring; }
    void upload(const QByteArray& notice);

private:
    const std::unique_ptr<hub_media> m_client;
    QTimer m_firstMinute{this};
    bool m_running = false;
    bool m_worthStoring = false;
};
