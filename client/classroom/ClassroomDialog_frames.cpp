// The road of a video frame: copied on the library's thread, converted by a worker, shown by the GUI thread.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/media/WidgetMedia.h"
#include "foundation/session/ProcessMemory.h"
#include "foundation/widgets/LabelPixmap.h"

#include <QDeadlineTimer>
#include <QDebug>

namespace {

/// Asking the system costs a tenth of what showing a frame does, so an answer serves for a moment.
unsigned recentMemoryUse()
{
    constexpr int validMs = 100;
    thread_local QDeadlineTimer validity;
    thread_local unsigned committed = 0;
    if (validity.hasExpired()) {
        committed = processPagefileUsage();
        validity.setRemainingTime(validMs);
    }
    return committed;
}

/// Whether the process can afford another frame; when it cannot, its memory use is logged after `logText`.
bool admitsFrame(const char* logText)
{
    const unsigned committed = recentMemoryUse();
    if (hasMemoryForFrames(committed))
        return true;
    qDebug() << logText << committed;
    return false;
}

} // namespace

void ClassroomDialog::setUpFrames()
{
    connect(this, &Self::signal_video_data, this, &Self::slot_video_data);
    connect(&m_displayWorker, &ThreadVideoDisplay::signal_SendPixmap, this, &Self::slot_video_data_mp);
    connect(&m_streamWorker, &ThreadVideoStream::signal_SendPixmap, this, &Self::slot_video_data_frame);
    m_displayWorker.start();
    m_streamWorker.start();
}

// ---- Cameras and the room's share ----

void ClassroomDialog::video_data(int width, int height, const uint8_t* rgb, uint32_t uid, int media)
{
    if (!admitsFrame("ClassroomDialog::video_data:cpm="))
        return;
    // What the worker would drop is not even copied, so frames cannot pile up before a busy GUI thread.
    if (!m_streamWorker.hasRoom(m_framesInTransit))
        return;
    if (const CaremaDataPtr frame = CaremaData::copyOf(rgb, width, height, {int(uid), media})) {
        ++m_framesInTransit;
        emit signal_video_data(frame);
    }
}

void ClassroomDialog::slot_video_data(const CaremaDataPtr& cd)
{
    m_streamWorker.AddCaremaData(cd);
    --m_framesInTransit;
}

void ClassroomDialog::slot_video_data_frame(const QPixmap& pix, int UserId, int MediaType)
{
    if (WidgetMedia* const tile = FindWidgetMedia(UserId, MediaType))
        tile->SetPixmap(pix);
}

// ---- The media file that the own user shares ----

void ClassroomDialog::videoFrame(const void* rgb24, unsigned width, unsigned height)
{
    if (admitsFrame("ClassroomDialog::video_data_mp:cpm="))
        m_displayWorker.AddVideoFrame(static_cast<const uchar*>(rgb24), int(width), int(height));
}

void ClassroomDialog::slot_video_data_mp(const QPixmap& pix)
{
    const bool playsVideo = m_mediaShare.hasPlayer() && m_mediaShare.file().isVideo();
    if (playsVideo && ui->SWidget->currentWidget() == ui->SWPageMediaPlay)
        ui->LPMP->showPixmap(pix);
}
