#include "chat/panel/PictureSender.h"

#include "chat/ChatFiles.h"
#include "chat/panel/ChatRules.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "foundation/transfer/UploadZk.h"

#include <QFileInfo>
#include <QImage>

namespace {

bool haveSameBytes(const QString& path, const QString& otherPath)
{
    QFile file(path);
    QFile other(otherPath);
    return file.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly) && file.size() == other.size() &&
           file.readAll() == other.readAll();
}

/// "a.png" itself for 1, then "a(2).png" and so on.
QString numberedName(const QFileInfo& file, int number)
{
    if (number == 1)
        return file.fileName();
    return QStringLiteral("%1(%2).%3").arg(file.completeBaseName(), QString::number(number), file.suffix());
}

} // namespace

PictureSender::PictureSender(uint roomId, QObject* parent) : QObject(parent), m_roomId(roomId) {}

void PictureSender::send(const QString& picturePath)
{
    m_pickedPicturePath = keepOwnCopy(picturePath);
    const QString thumbnail = genThumbnail(m_pickedPicturePath);
    if (thumbnail.isEmpty()) {
        QFile::remove(m_pickedPicturePath);
        deleteLater();
        emit signal_failed();
        return;
    }
    connect(new UploadZk(m_roomId, thumbnail, this, ChatUploadTimeoutMs), &UploadZk::signal_UploadComplete,
            this, &PictureSender::slot_UploadThumbnailCompleted);
}

/// The file server and everybody's cache know a picture by its sender and its name alone, so a different
/// picture must not go out under a name that was used before. The own cache tells which those are.
QString PictureSender::keepOwnCopy(const QString& picturePath) const
{
    const auto cached = [this](const QString& name) { return chatFilePath(m_roomId, session().uiId, name); };
    for (int number = 1;; ++number) {
        const QString name = numberedName(QFileInfo(picturePath), number);
        const QString copy = cached(name);
        if (copy.isEmpty() || haveSameBytes(picturePath, copy))
            return copy;
        if (QFileInfo::exists(copy) || QFileInfo::exists(cached(thumbnailName(name))))
            continue;
        return copyReplacing(picturePath, copy) ? copy : QString();
    }
}

QString PictureSender::genThumbnail(const QString& path)
{
    const QImage picture = loadPicture(path).toImage();
    if (picture.isNull())
        return {};
    const QString thumbnail = uploadTempFile(thumbnailName(QFileInfo(path).fileName()));
    return savePicture(picture.scaled(thumbnailSize(picture.size())), thumbnail) ? thumbnail : QString();
}

void PictureSender::slot_UploadThumbnailCompleted(UploadZk*, bool ret)
{
    if (!ret)
        return emit signal_failed();
    connect(new UploadZk(m_roomId, m_pickedPicturePath, this, ChatUploadTimeoutMs),
            &UploadZk::signal_UploadComplete, this, &PictureSender::slot_UploadImgCompleted);
}

void PictureSender::slot_UploadImgCompleted(UploadZk* zk, bool ret)
{
    zk->disconnect(this);
    deleteLater();
    if (ret)
        emit signal_uploaded(QFileInfo(m_pickedPicturePath).fileName());
    else
        emit signal_failed();
}
