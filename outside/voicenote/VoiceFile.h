#pragma once

// The ".kw" file: a signature, then one byte for each sample. See docs/media.md.

#include "mediacore/Backend.h"

#include <QByteArray>
#include <QString>

namespace voicenote {

constexpr media::PcmFormat pcmFormat{16000, 1};

QByteArray fileSignature();
QByteArray encode(const std::int16_t* samples, std::size_t count);
media::Samples decode(const QByteArray& encoded);

/// The encoded samples of the file; empty when it is missing, foreign or unreasonably long.
QByteArray readVoiceFile(const QString& path);

} // namespace voicenote
