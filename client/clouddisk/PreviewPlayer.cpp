#include "clouddisk/PreviewPlayer.h"

#include "foundation/session/SessionGlobals.h"

#include <QSettings>

PreviewPlayer::PreviewPlayer(const QString& url)
{
    const int speaker = session().settings->value("device_test/audioOut_index").toInt();
    m_player.reset(clip_player::create(url.toUtf8().constData(), this, speaker));
}

bool PreviewPlayer::start()
{
    if (m_player)
        m_player->start();
    return m_player != nullptr;
}

void PreviewPlayer::progress(unsigned curr, unsigned total)
{
    QMetaObject::invokeMethod(
        this, [=] { emit signal_progress(int(curr), int(total)); }, Qt::QueuedConnection);
}

void PreviewPlayer::videoFrame(const void* rgb24, unsigned width, unsigned height)
{
    if (m_frameOnItsWay.exchange(true))
        return;
    const QImage borrowed(static_cast<const uchar*>(rgb24), int(width), int(height), QImage::Format_RGB888);
    const auto deliver = [this, frame = borrowed.convertToFormat(QImage::Format_RGB32)] {
        m_frameOnItsWay = false;
        emit signal_frame(frame);
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}
