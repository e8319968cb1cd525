// Sends a local file to the file server, where the others in the room find it by its name.
#pragma once

#include "foundation/transfer/FileTransfer.h"

/// Starts at once, as the current user. Deleting it ends the transfer and its reports.
class UploadZk : public FileTransfer
{
    Q_OBJECT

public:
    UploadZk(uint roomId, const QString& localFile, QObject* parent, int timeoutMs);

    const QString m_UploadFileName;

signals:
    /// False after an error or when `timeoutMs` have passed; in the second case true may still follow.
    void signal_UploadComplete(UploadZk* self, bool ok);

private:
    void report(bool ok) override { emit signal_UploadComplete(this, ok); }
};
