// What the capture needs of the system's sound: pulse/ and wasapi/ each implement it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

/// The fields of a wave format that the capture reads or changes.
struct capture_format {
    enum encoding_t { pcm, ieee_float, other };

    encoding_t encoding = other; ///< the sub-format of an extensible one
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::uint32_t bytes_per_second = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits_per_sample = 0;
};

struct capture_packet {
    const short* pcm;
    std::uint32_t frames;
};

/// Made, used in the order below and destroyed on the capture thread. False or nothing means failure.
/// The destructor stops what was started and releases what was acquired.
class capture_backend
{
public:
    static std::unique_ptr<capture_backend> create();
    virtual ~capture_backend() = default;

    virtual bool find_default_output() = 0;
    virtual bool activate() = 0;
    /// In units of 100 ns.
    virtual std::optional<std::int64_t> device_period() = 0;
    virtual std::optional<capture_format> mix_format() = 0;
    /// Prepares a loopback stream that delivers in that format.
    virtual bool initialize(const capture_format& format) = 0;
    virtual bool start() = 0;

    /// In frames; 0 when no packet waits.
    virtual std::optional<std::uint32_t> next_packet_size() = 0;
    /// The packet stays valid until it is released.
    virtual std::optional<capture_packet> get_packet() = 0;
    virtual void release_packet(std::uint32_t frames) = 0;

    /// A clock that wraps.
    virtual std::uint32_t milliseconds() = 0;
};
