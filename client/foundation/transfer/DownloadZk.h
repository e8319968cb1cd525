// Fetches a file that somebody sent into a room from the file server.
#pragma once

#include "foundation/transfer/FileTransfer.h"

/// Starts at once. The local file appears whole or not at all, and its folder is made when it is missing; an
/// empty `localFile`, which is what a refused path comes to, fails. Deleting it ends the transfer.
class DownloadZk : public FileTransfer
{
    Q_OBJECT

public:
    /// The file is asked for by the name of `localFile`.
    DownloadZk(uint roomId, uint uploaderUserId, const QString& localFile, QObject* parent);

    const QString m_DownloadFileName;

signals:
    /// False after an error or five seconds without a first byte; in the second case true may still follow.
    void signal_DownloadComplete(DownloadZk* dh, bool ok);

private:
    void progressed() override { cancelTimeout(); }
    void report(bool ok) override { emit signal_DownloadComplete(this, ok); }
};

/// Where a chat message's picture or voice file is cached. Empty when `fileName` is not a plain file name.
QString chatFilePath(int roomId, int senderId, const QString& fileName);
