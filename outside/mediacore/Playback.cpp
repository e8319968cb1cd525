/*
 * Runs one body function on its own thread and keeps a clock for it that can be paused and moved.
 * One mutex guards the clock and the pending seek, and the owner's pause, seek and stop wake a
 * body that sleeps in `waitUntil`. A false result there sends the body to look at the stop flag
 * and at `takeSeek`.
 */
#include "mediacore/Playback.h"

#include <algorithm>
#include <utility>

namespace media {

using Seconds = std::chrono::duration<double>;

void Playback::start(std::function<void()> body)
{
    stop();
    m_stopping = false;
    m_paused = false;
    m_seek.reset();
    setPosition(0);
    m_thread = std::thread(std::move(body));
}

void Playback::setPaused(bool paused)
{
    const std::lock_guard lock(m_mutex);
    // The place must be read before `m_paused` changes, as the old state decides how it is
    // computed: paused 3 s after a mark at 10 s, it freezes at 13.
    m_position = positionLocked();
    m_since = Clock::now();
    m_paused = paused;
    m_changed.notify_all();
}

void Playback::requestSeek(int percent)
{
    const std::lock_guard lock(m_mutex);
    m_seek = std::clamp(percent, 0, 100) / 100.0;
    m_changed.notify_all();
}

void Playback::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<double> Playback::takeSeek()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_seek, std::nullopt);
}

double Playback::position()
{
    const std::lock_guard lock(m_mutex);
    return positionLocked();
}

void Playback::setPosition(double seconds)
{
    const std::lock_guard lock(m_mutex);
    m_position = seconds;
    m_since = Clock::now();
}

bool Playback::waitUntil(double seconds)
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping && !m_seek) {
        const double remaining = seconds - positionLocked();
        // A pause has no time limit, so only a notification ends this wait.
        if (m_paused)
            m_changed.wait(lock);
        else if (remaining > 0)
            m_changed.wait_for(lock, Seconds(std::min(remaining, 1.0)));
        else
            return true;
    }
    return false;
}

double Playback::positionLocked() const
{
    return m_paused ? m_position : m_position + Seconds(Clock::now() - m_since).count();
}

} // namespace media
