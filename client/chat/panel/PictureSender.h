#pragma once

#include <QObject>

class UploadZk;

/// Takes one picture to the file server: first its thumbnail, then the picture itself. It deletes itself when
/// that has ended; deleting it earlier drops the picture.
class PictureSender : public QObject
{
    Q_OBJECT

public:
    PictureSender(uint roomId, QObject* parent);

    void send(const QString& picturePath);

    /// Writes the thumbnail of a picture and returns its path; "" when the file is not a picture.
    static QString genThumbnail(const QString& path);

signals:
    /// Both files are there, the picture under this name. Comes once at most.
    void signal_uploaded(const QString& fileName);
    /// A thumbnail that only ran out of time can still arrive, and the picture then follows it.
    void signal_failed();

private:
    QString keepOwnCopy(const QString& picturePath) const;
    void slot_UploadThumbnailCompleted(UploadZk* zk, bool ret);
    void slot_UploadImgCompleted(UploadZk* zk, bool ret);

    const uint m_roomId;
    QString m_pickedPicturePath;
};
