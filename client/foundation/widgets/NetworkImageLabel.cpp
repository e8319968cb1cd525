#include "foundation/widgets/NetworkImageLabel.h"

#include "foundation/gates/SafePicture.h"
#include "foundation/transfer/DownloadZk.h"

#include <QDebug>

NetworkImageLabel::NetworkImageLabel(QWidget* parent) : QLabel(parent)
{
    connect(&m_loader, &PictureLoader::loaded, this, &NetworkImageLabel::slot_GetImage);
}

void NetworkImageLabel::setImage(const QPixmap& pixmap)
{
    setPixmap(pixmap.isNull() ? pixmap : pixmap.scaled(size()));
}

void NetworkImageLabel::loadUserImage(const QString& path, const QString& host)
{
    forgetRequests();
    m_loader.load(path, host);
}

void NetworkImageLabel::loadChatImage(int roomId, int sendUserId, const QString& fileName)
{
    forgetRequests();
    const QString file = chatFilePath(roomId, sendUserId, fileName);
    if (showFile(file))
        return;
    m_download = new DownloadZk(roomId, sendUserId, file, this);
    connect(m_download, &DownloadZk::signal_DownloadComplete, this,
            &NetworkImageLabel::slot_dh_DownloadComplete);
}

void NetworkImageLabel::slot_GetImage(const QPixmap& pix)
{
    setImage(headOrDefault(pix));
}

bool NetworkImageLabel::slot_dh_DownloadComplete(DownloadZk* dh, bool bl)
{
    if (!bl || !showFile(dh->m_DownloadFileName)) {
        qDebug() << "NetworkImageLabel::slot_GetImage:Fail";
        emit signal_DownPixFail();
    }
    return bl;
}

/// What is under way still fills the cache, but is no longer this label's to show.
void NetworkImageLabel::forgetRequests()
{
    m_loader.cancel();
    if (m_download)
        m_download->disconnect(this);
}

bool NetworkImageLabel::showFile(const QString& file)
{
    const QPixmap picture = file.isEmpty() ? QPixmap() : loadPicture(file);
    if (!picture.isNull())
        setImage(picture);
    return !picture.isNull();
}

void CircleImageLabel::setImage(const QPixmap& pixmap)
{
    setPixmap(roundPicture(pixmap, size()));
}
