#include "platform/WaveSound.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace platform {
namespace {

/// Counts the sounds started; a sound stops when it is no longer the newest.
std::atomic<unsigned> newestSound{0};

struct Wave {
    pa_sample_spec format{};
    std::string_view samples;
};

std::uint32_t littleEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

std::optional<Wave> parseWave(std::string_view file)
{
    constexpr std::size_t fileHeader = 12;
    constexpr std::size_t chunkHeader = 8;
    constexpr std::size_t formatChunkSize = 16;
    if (file.size() < fileHeader || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return std::nullopt;

    Wave wave;
    for (std::size_t at = fileHeader; at + chunkHeader <= file.size();) {
        const auto name = file.substr(at, 4);
        const auto body = file.substr(at + chunkHeader, littleEndian(file.substr(at + 4, 4)));
        if (name == "fmt " && body.size() >= formatChunkSize && littleEndian(body.substr(14, 2)) == 16) {
            wave.format.format = PA_SAMPLE_S16LE;
            wave.format.channels = static_cast<std::uint8_t>(littleEndian(body.substr(2, 2)));
            wave.format.rate = littleEndian(body.substr(4, 4));
        } else if (name == "data") {
            wave.samples = body;
        }
        at += chunkHeader + body.size() + body.size() % 2;
    }
    return pa_sample_spec_valid(&wave.format) ? std::optional(wave) : std::nullopt;
}

void play(const std::string& path, unsigned sound)
{
    std::ifstream stream(path, std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(stream), {});
    const auto wave = parseWave(file);
    if (!wave)
        return;

    // A short buffer lets the next sound cut this one off without a noticeable delay.
    constexpr pa_usec_t pieceMicroseconds = 100'000;
    constexpr auto serverChooses = static_cast<std::uint32_t>(-1);
    const auto piece = static_cast<std::uint32_t>(pa_usec_to_bytes(pieceMicroseconds, &wave->format));
    const pa_buffer_attr buffer{serverChooses, 2 * piece, serverChooses, serverChooses, serverChooses};
    const std::unique_ptr<pa_simple, decltype(&pa_simple_free)> output(
        pa_simple_new(nullptr, "Tova", PA_STREAM_PLAYBACK, nullptr, "effect", &wave->format, nullptr, &buffer,
                      nullptr),
        pa_simple_free);
    if (!output)
        return;

    for (std::size_t at = 0; at < wave->samples.size(); at += piece) {
        const auto part = wave->samples.substr(at, piece);
        if (newestSound != sound || pa_simple_write(output.get(), part.data(), part.size(), nullptr) < 0)
            return;
    }
    pa_simple_drain(output.get(), nullptr);
}

} // namespace

void playWaveFile(const std::string& path)
{
    std::thread(play, path, ++newestSound).detach();
}

} // namespace platform
