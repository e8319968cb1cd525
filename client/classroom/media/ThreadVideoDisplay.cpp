#include "classroom/media/ThreadVideoDisplay.h"

#include <QDebug>

namespace {
constexpr size_t queueCapacity = 4;
constexpr std::chrono::milliseconds pauseBetweenFrames{33};
} // namespace

ThreadVideoDisplay::ThreadVideoDisplay() : FrameWorker(queueCapacity, pauseBetweenFrames) {}

ThreadVideoDisplay::~ThreadVideoDisplay()
{
    stopAndWait();
    qDebug() << "ThreadVideoDisplay::~ThreadVideoDisplay";
}

void ThreadVideoDisplay::AddVideoFrame(const uchar* rgb, int width, int height)
{
    if (hasRoom())
        enqueue(CaremaData::copyOf(rgb, width, height));
}

void ThreadVideoDisplay::SetPixmapSize(int width, int height)
{
    const std::lock_guard lock(m_sizeMutex);
    m_size = {width, height};
}

QSize ThreadVideoDisplay::pixmapSize() const
{
    const std::lock_guard lock(m_sizeMutex);
    return m_size;
}

void ThreadVideoDisplay::convert(const CaremaData& frame)
{
    const QPixmap picture = QPixmap::fromImage(frame.image()).scaled(pixmapSize());
    if (!picture.isNull())
        emit signal_SendPixmap(picture);
}
