#include "foundation/transfer/UploadZk.h"

UploadZk::UploadZk(uint roomId, const QString& localFile, QObject* parent, int timeoutMs)
    : FileTransfer(timeoutMs, parent), m_UploadFileName(localFile)
{
    startUpload(roomId, localFile);
}
