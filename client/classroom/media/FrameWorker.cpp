/*
 * Queues frames under a mutex and converts them on the worker's own thread, outside the lock, so
 * enqueue does not wait for a conversion.
 */
#include "classroom/media/FrameWorker.h"

#include <QDebug>

#include <thread>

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

bool FrameWorker::hasRoom(size_t framesAhead) const
{
    const std::lock_guard lock(m_mutex);
    // With a capacity of 4 and 2 frames queued, there is room after 1 further frame but not after
    // 2.
    return m_frames.size() + framesAhead < m_capacity;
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
    // Stop is tested before the queue, so waiting frames are left behind; the null result ends the
    // loop in run.
    if (m_stop)
        return nullptr;
    CaremaDataPtr frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

void FrameWorker::run()
{
    // The pause is taken before the next frame, so it costs nothing when that comes later anyway.
    std::chrono::steady_clock::time_point pauseEnd;
    while (const CaremaDataPtr frame = waitForFrame()) {
        // At first pauseEnd is the clock's epoch, so the first frame is not delayed.
        std::this_thread::sleep_until(pauseEnd);
        convert(*frame);
        pauseEnd = std::chrono::steady_clock::now() + m_pause;
    }
    qDebug("%s::run", metaObject()->className());
}
