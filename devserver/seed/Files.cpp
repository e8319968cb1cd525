#include "devserver/seed/Files.h"

#include "devserver/seed/SampleMedia.h"

#include <QDir>

#include <mutex>

// The macro must stand outside every namespace.
static void initSeedResources()
{
    Q_INIT_RESOURCE(seed);
}

void devserver::seed::provideFile(const QString& name, const QString& target)
{
    // Also keeps a second request from reading a file that the first is still writing.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (target.isEmpty() || QFile::exists(target))
        return;

    initSeedResources();
    QDir().mkpath(QFileInfo(target).path());
    if (name == sampleSound)
        writeSampleSound(target);
    else if (name == sampleVideo)
        writeSampleVideo(target);
    else
        QFile::copy(":/seed/" + QFileInfo(name).fileName(), target);
}
