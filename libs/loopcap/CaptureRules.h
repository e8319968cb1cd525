// The format and the pace of a capture.
#pragma once

#include "loopcap/CaptureBackend.h"

/// Rewrites a floating-point format as 16-bit PCM of the same rate and channels; false for any other.
inline bool force_pcm16_format(capture_format& format)
{
    if (format.encoding != capture_format::ieee_float)
        return false;
    format.encoding = capture_format::pcm;
    format.bits_per_sample = 16;
    format.block_align = std::uint16_t(2 * format.channels);
    format.bytes_per_second = format.block_align * format.sample_rate;
    return true;
}

/// How long to wait before each pass, so that on average one runs in each device period. All in milliseconds,
/// modulo 2^32.
class capture_pace
{
public:
    capture_pace(std::int64_t device_period, std::uint32_t now)
        : m_period(std::uint32_t(device_period / 10'000)), m_start(now)
    {}

    std::uint32_t first_wait() const { return m_period; }

    std::uint32_t wait_after_nothing()
    {
        m_expected += m_period;
        return m_period;
    }

    /// A period, less what the passes lag behind their schedule.
    std::uint32_t wait_after_packet(std::uint32_t now)
    {
        m_expected += m_period;
        const std::uint32_t elapsed = now - m_start;
        if (elapsed < m_expected)
            return m_period;
        const std::uint32_t lag = elapsed - m_expected;
        return lag < m_period ? m_period - lag : 0;
    }

private:
    std::uint32_t m_period;
    std::uint32_t m_start;
    std::uint32_t m_expected = 0;
};
