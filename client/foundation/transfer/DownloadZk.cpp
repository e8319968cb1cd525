#include "foundation/transfer/DownloadZk.h"

#include "foundation/gates/SafePath.h"
#include "foundation/session/SessionGlobals.h"

#include <QDir>

namespace {

constexpr int firstProgressTimeoutMs = 5000;

} // namespace

DownloadZk::DownloadZk(uint roomId, uint uploaderUserId, const QString& localFile, QObject* parent)
    : FileTransfer(firstProgressTimeoutMs, parent), m_DownloadFileName(localFile)
{
    const QFileInfo target(localFile);
    if (!localFile.isEmpty())
        QDir().mkpath(target.path());
    startDownload(roomId, uploaderUserId, target.fileName(), localFile);
}

QString chatFilePath(int roomId, int senderId, const QString& fileName)
{
    if (!isSafeFileName(fileName))
        return {};
    return session().appDataDir + QString("chats/%1/%2/").arg(roomId).arg(senderId) + fileName;
}
