#include "classroom/media/FrameWorker.h"

#include <QDebug>

FrameWorker::FrameWorker(size_t capacity, std::chrono::milliseconds pause)
    : m_capacity(capacity), m_pause(pause)
{}

void FrameWorker::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_changed.notify_one();
}

void FrameWorker::stopAndWait()
{
    Stop();
    wait();
}

bool FrameWorker::hasRoom() const
{
    const std::lock_guard lock(m_mutex);
    return m_frames.size() < m_capacity;
}

void FrameWorker::enqueue(CaremaDataPtr frame)
{
    const std::lock_guard lock(m_mutex);
    if (!frame || m_frames.size() >= m_capacity)
        return;
    m_frames.push_back(std::move(frame));
    m_changed.notify_one();
}

CaremaDataPtr FrameWorker::waitForFrame()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop || !m_frames.empty(); });
    if (m_stop)
        return nullptr;
    CaremaDataPtr frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

void FrameWorker::run()
{
    while (CaremaDataPtr frame = waitForFrame()) {
        convert(*frame);
        frame.reset();
        msleep(m_pause.count());
    }
    qDebug("%s::run", metaObject()->className());
}
