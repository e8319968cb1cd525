#include "classroom/media/ThreadVideoStream.h"

#include <QDebug>

namespace {
constexpr size_t queueCapacity = 11;
constexpr std::chrono::milliseconds pauseBetweenFrames{3};
} // namespace

ThreadVideoStream::ThreadVideoStream() : FrameWorker(queueCapacity, pauseBetweenFrames)
{
    qRegisterMetaType<CaremaDataPtr>("CaremaDataPtr");
}

ThreadVideoStream::~ThreadVideoStream()
{
    stopAndWait();
    qDebug() << "ThreadVideoStream::~ThreadVideoStream";
}

void ThreadVideoStream::AddCaremaData(CaremaDataPtr frame)
{
    enqueue(std::move(frame));
}

void ThreadVideoStream::convert(const CaremaData& frame)
{
    const QPixmap picture = QPixmap::fromImage(frame.image());
    if (!picture.isNull())
        emit signal_SendPixmap(picture, frame.userId, frame.mediaType);
}
