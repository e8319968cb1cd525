// What UploadZk and DownloadZk have in common.
#pragma once

#include "libferry/libferry.h"

#include <QObject>
#include <QTimer>

#include <memory>

/// Owns one transfer with the session's file server and brings its outcome to the GUI thread. A failure is
/// reported once at most. The time-out counts as one but does not stop the transfer, so a success may follow.
class FileTransfer : public QObject
{
    Q_OBJECT

public:
    ~FileTransfer() override;

protected:
    FileTransfer(int timeoutMs, QObject* parent);

    void startUpload(uint roomId, const QString& localFile);
    void startDownload(uint roomId, uint uploaderId, const QString& name, const QString& localFile);
    void cancelTimeout() { m_timeout->stop(); }

    virtual void progressed() {}
    virtual void report(bool ok) = 0;

private:
    /// Hears the library's thread and queues what it hears to the owner.
    class Relay final : public ferry::observer
    {
    public:
        explicit Relay(FileTransfer* owner) : m_owner(owner) {}

        void transfer_progress(int64_t done, int64_t total) override;
        void transfer_error(int code) override;
        void transfer_complete() override;

    private:
        void postOutcome(bool ok);

        FileTransfer* m_owner;
    };

    void adopt(ferry::transfer* transfer);
    void finish(bool ok);
    void reportFailure();

    QTimer* m_timeout;
    bool m_failureReported = false;
    Relay m_relay{this};
    std::unique_ptr<ferry::transfer> m_transfer;
};
