#pragma once

#include "mediacore/Backend.h"

namespace media {

/// Creates a file for encoding through FFmpeg; see Backend::createMovie.
std::unique_ptr<MovieWriter> createMovieEncoder(const std::string& path, const MovieFormat& format);

} // namespace media
