/*
 * Counts the sound outputs, and finds and plays the client's own sound files. A file in the
 * working directory takes precedence over one of the same name beside the program.
 */
#include "foundation/audio/AudioOutput.h"

#include "devprobe/devprobe.h"
#include "platform/WaveSound.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

int hasAudioOutputDevice()
{
    // No probe object counts as no device.
    const std::unique_ptr<audio_playout_test> speakers(audio_playout_test::create());
    return speakers ? speakers->count() : 0;
}

QString soundFilePath(const QString& fileName)
{
    const QString inWorkingDirectory = "./" + fileName;
    if (QFileInfo::exists(inWorkingDirectory))
        return inWorkingDirectory;
    return QCoreApplication::applicationDirPath() + '/' + fileName;
}

void playSoundFile(const QString& fileName)
{
    platform::playWaveFile(soundFilePath(fileName).toStdString());
}
