#pragma once

// The computer's sound output, and the sounds that ship with the client.

#include <QString>

/// Non-zero when the computer has a speaker.
int hasAudioOutputDevice();

/// Where one of the client's own sounds ("testMusic.mp3") is: in the working directory, else beside the
/// program.
QString soundFilePath(const QString& fileName);

/// Starts one of the client's own wave sounds ("trophy_music.wav") and returns at once.
void playSoundFile(const QString& fileName);
