#include "classroom/recording/LiveRecording.h"

#include "whiteboard/board/BoardPictures.h"

#include <QDateTime>
#include <QPixmap>

namespace {

/// Whole seconds count, and there must be more than sixty.
constexpr int shortestStoredMs = 61'000;

} // namespace

QByteArray recordingNotice(QString courseName, const QDateTime& time, int userId, int organisationId,
                           int roomId)
{
    courseName.replace(',', "，").replace('=', "＝");
    return QString("nfrName=%1,uiId=%2,niId=%3,ciId=%4")
        .arg(courseName + time.toString("yyyyMMddhhmmss"), QString::number(userId),
             QString::number(organisationId), QString::number(roomId))
        .toUtf8();
}

LiveRecording::LiveRecording(std::unique_ptr<hub_media> client, QObject* parent)
    : QObject(parent), m_client(std::move(client))
{
    m_firstMinute.setObjectName("recordingFirstMinute");
    m_firstMinute.setSingleShot(true);
    m_firstMinute.setTimerType(Qt::PreciseTimer);
    connect(&m_firstMinute, &QTimer::timeout, this, [this] { m_worthStoring = true; });
}

void LiveRecording::start(const QString& rtmpAddress)
{
    m_running = true;
    m_client->set_rtmp_url(rtmpAddress.toUtf8().constData());
    m_client->start();
    m_firstMinute.start(shortestStoredMs);
}

void LiveRecording::pushPicture(const QPixmap& picture)
{
    // A scratch file that is read back at once: not worth the wait for the disk that saveFile() takes.
    const QString path = board::workFolder() + "record_picture.jpg";
    if (picture.save(path))
        m_client->push_picture(path.toUtf8().constData());
}

void LiveRecording::upload(const QByteArray& notice)
{
    m_running = false;
    m_client->stop_and_upload(notice.constData(), notice.size());
}
