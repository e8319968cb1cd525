// A short video and a short sound for the seeded cloud disk, made with the media back end's encoder.
// Both return false when the back end is missing or the file cannot be written.
#pragma once

class QString;

namespace devserver::seed {

/// A point on a circle tracing a sine wave, with chimes. `path` ends in ".mp4".
bool writeSampleVideo(const QString& path, int seconds = 20);

/// The chimes alone. `path` ends in ".mp3".
bool writeSampleSound(const QString& path, int seconds = 20);

} // namespace devserver::seed
