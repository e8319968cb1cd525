#include "foundation/transfer/FileTransfer.h"

#include "foundation/session/SessionGlobals.h"

#include <QDebug>
#include <QFileInfo>

#include <utility>

namespace {

/// Keeps the texts that a request points to.
class SessionRequest
{
public:
    SessionRequest(uint roomId, const QString& name, const QString& localFile)
        : m_roomId(roomId), m_name(name.toUtf8()), m_localFile(localFile.toUtf8())
    {}

    ferry::request get() const
    {
        const quint16 port = session().filePort > 0 ? session().filePort : 0;
        return {m_host.constData(),     port, uint(session().uiId), m_roomId, m_name.constData(),
                m_localFile.constData()};
    }

private:
    uint m_roomId;
    QByteArray m_host = session().fileHost.toLatin1();
    QByteArray m_name;
    QByteArray m_localFile;
};

} // namespace

FileTransfer::FileTransfer(int timeoutMs, QObject* parent) : QObject(parent), m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &FileTransfer::reportFailure);
    m_timeout->start(timeoutMs);
}

FileTransfer::~FileTransfer() = default;

void FileTransfer::startUpload(uint roomId, const QString& localFile)
{
    const SessionRequest request(roomId, QFileInfo(localFile).fileName(), localFile);
    adopt(ferry::transfer::create_upload(&m_relay, request.get()));
}

void FileTransfer::startDownload(uint roomId, uint uploaderId, const QString& name, const QString& localFile)
{
    const SessionRequest request(roomId, name, localFile);
    adopt(ferry::transfer::create_download(&m_relay, request.get(), uploaderId));
}

void FileTransfer::adopt(ferry::transfer* transfer)
{
    m_transfer.reset(transfer);
    if (!m_transfer)
        m_relay.transfer_error(ferry::ConnectionLost);
}

void FileTransfer::finish(bool ok)
{
    m_timeout->stop();
    m_transfer.reset();
    if (ok)
        report(true);
    else
        reportFailure();
}

void FileTransfer::reportFailure()
{
    if (!std::exchange(m_failureReported, true))
        report(false);
}

void FileTransfer::Relay::transfer_progress(int64_t, int64_t)
{
    QMetaObject::invokeMethod(m_owner, &FileTransfer::progressed, Qt::QueuedConnection);
}

void FileTransfer::Relay::transfer_error(int code)
{
    qDebug() << "FileTransfer::transfer_error:code=" << code;
    postOutcome(code == ferry::AlreadyStored);
}

void FileTransfer::Relay::transfer_complete()
{
    postOutcome(true);
}

void FileTransfer::Relay::postOutcome(bool ok)
{
    QMetaObject::invokeMethod(
        m_owner, [owner = m_owner, ok] { owner->finish(ok); }, Qt::QueuedConnection);
}
