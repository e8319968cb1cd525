#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace media {

/// The thread and the clock of a player. The owner starts, pauses, seeks and stops; the body, which runs on
/// the thread, waits for the time of each piece and then plays it.
class Playback
{
public:
    ~Playback() { stop(); }

    /// Stops an earlier run first.
    void start(std::function<void()> body);
    void setPaused(bool paused);
    void requestSeek(int percent);
    /// Returns when the body has.
    void stop();

    // For the body:

    const std::atomic<bool>& stopping() const { return m_stopping; }
    /// The place that the owner asked for, from 0.0 to 1.0; given once.
    std::optional<double> takeSeek();
    double position();
    void setPosition(double seconds);
    /// Sleeps until the clock, which stands still during a pause, shows `seconds`. False when a stop or a
    /// seek came first.
    bool waitUntil(double seconds);

private:
    using Clock = std::chrono::steady_clock;

    double positionLocked() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<bool> m_stopping{false};
    bool m_paused = false;
    std::optional<double> m_seek;
    /// The clock showed `m_position` at `m_since`.
    double m_position = 0;
    Clock::time_point m_since;
    std::thread m_thread;
};

} // namespace media
