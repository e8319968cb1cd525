// The pictures, document pages, sound and video of the seed data. Each is written when it is first asked for,
// which keeps the server's start quick.
#pragma once

class QString;

namespace devserver::seed {

inline constexpr char sampleSound[] = "/image/sample-sound.mp3";
inline constexpr char sampleVideo[] = "/image/sample-video.mp4";

/// Writes the seed's file that `name` ends in to `target`, unless that exists or the seed has no such file.
void provideFile(const QString& name, const QString& target);

} // namespace devserver::seed
