#include "mediacore/Backend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace media {
namespace {

Backend* load()
{
    // A QLibrary that goes out of scope leaves its library loaded.
    QLibrary module(QCoreApplication::applicationDirPath() + "/tovamedia");
    const auto entry = reinterpret_cast<Backend* (*)()>(module.resolve("tovaMediaBackend"));
    if (!entry) {
        qWarning() << "media::backend: no sound or video:" << module.errorString();
        return nullptr;
    }
    return entry();
}

} // namespace

Backend* backend()
{
    static Backend* const loaded = load();
    return loaded;
}

} // namespace media
