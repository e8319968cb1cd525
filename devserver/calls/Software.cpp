// The newest version of the client: whatever lies in the folder "update" of the state (see docs/updates.md).
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Uploads.h"

#include <QFile>

namespace devserver {
namespace {

Reply newestVersion(const Backend& backend)
{
    const QString folder = backend.folder("update");
    QFile release(folder + "release.txt");
    if (!release.open(QIODevice::ReadOnly))
        return QJsonObject{{"svVersion", ""}};

    for (const QString name : {"installer", "installer.sig"}) {
        QFile file(folder + name);
        if (file.open(QIODevice::ReadOnly))
            storeUpload(backend, "/image/" + name, file.readAll());
    }
    const QString version = QString::fromUtf8(release.readLine().trimmed());
    return QJsonObject{{"svVersion", version},
                       {"svUpdateDesc", QString::fromUtf8(release.readAll().trimmed())},
                       {"svUrl", "http://" + backend.addresses.http + "/uds/upload/image/installer"}};
}

} // namespace

void installSoftware(Backend& backend)
{
    backend.on("aas", "software.getSoftwareVersionsTop",
               [&backend](const Call&) { return newestVersion(backend); });
}

} // namespace devserver
