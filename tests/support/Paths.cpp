/*
 * Builds paths from the source and build folders fixed at compile time and the home folder found
 * at run time, and holds the program-wide flag about keeping that home.
 */
#include "support/Paths.h"

#include <QDir>

QString sourcePath(const QString& relative)
{
    return SOURCE_DIR "/" + relative;
}

QString programPath(const QString& name)
{
    return BINARY_DIR "/bin/" + name;
}

QString homePath(const QString& relative)
{
    return QDir::home().filePath(relative);
}

namespace {
bool homeKept = false;
} // namespace

void keepHome()
{
    homeKept = true;
}

bool isHomeKept()
{
    return homeKept;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
