#include "voicenote/VoiceFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace voicenote {
namespace {

// Samples are stored on a logarithmic scale, which keeps quiet speech clear in eight bits.
constexpr double compression = 255;
constexpr double sampleScale = 32768;
constexpr double codeScale = 127;

constexpr int longestMs = 20 * 60 * 1000;

char compress(std::int16_t sample)
{
    const double level = std::log1p(compression * std::abs(sample / sampleScale)) / std::log1p(compression);
    return static_cast<char>(std::lround(std::copysign(level * codeScale, sample)));
}

std::int16_t expand(char byte)
{
    const double code = static_cast<signed char>(byte) / codeScale;
    const double level = std::expm1(std::abs(code) * std::log1p(compression)) / compression;
    return static_cast<std::int16_t>(std::copysign(std::min(level * sampleScale, sampleScale - 1), code));
}

} // namespace

QByteArray fileSignature()
{
    return QByteArrayLiteral("TovaKW1\n");
}

QByteArray encode(const std::int16_t* samples, std::size_t count)
{
    QByteArray encoded(static_cast<int>(count), Qt::Uninitialized);
    std::transform(samples, samples + count, encoded.begin(), compress);
    return encoded;
}

media::Samples decode(const QByteArray& encoded)
{
    media::Samples samples(static_cast<std::size_t>(encoded.size()));
    std::transform(encoded.begin(), encoded.end(), samples.begin(), expand);
    return samples;
}

QByteArray readVoiceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(pcmFormat.samplesIn(longestMs)))
        return {};
    return file.read(fileSignature().size()) == fileSignature() ? file.readAll() : QByteArray();
}

} // namespace voicenote
