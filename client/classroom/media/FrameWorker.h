// The thread and the bounded queue that the two frame workers have in common.
#pragma once

#include "classroom/media/CaremaData.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

/// Converts queued frames one by one, with a pause after each. While the queue is full, new frames are
/// dropped. All operations may be called from any thread. A derived class calls `stopAndWait` in its
/// destructor.
class FrameWorker : public QThread
{
    Q_OBJECT

public:
    /// Asks the thread to end; frames that still wait are not converted.
    void Stop();
    /// Whether another frame would be queued after `framesAhead` further ones have been.
    bool hasRoom(size_t framesAhead = 0) const;

protected:
    FrameWorker(size_t capacity, std::chrono::milliseconds pause);

    void enqueue(CaremaDataPtr frame);
    void stopAndWait();

    /// Runs on the worker's thread.
    virtual void convert(const CaremaData& frame) = 0;

private:
    void run() override;
    CaremaDataPtr waitForFrame();

    const size_t m_capacity;
    const std::chrono::milliseconds m_pause;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CaremaDataPtr> m_frames;
    bool m_stop = false;
};
