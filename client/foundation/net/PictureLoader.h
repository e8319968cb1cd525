// Head pictures and course covers by their path on the service: from memory, from the "images" folder of the
// data directory, or by a download that then fills both.
#pragma once

#include <QObject>
#include <QPixmap>

/// Loads the picture for one place on the screen: only the last `load` is answered. GUI thread only.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    explicit PictureLoader(QObject* parent = nullptr);

    /// Answers with `loaded`, before it returns unless a download is needed. An empty `host` means the upload
    /// host. A path that lacks its leading "/" is given one.
    void load(const QString& path, const QString& host = {});
    /// Forgets the running `load`. Its picture is still cached when it arrives.
    void cancel();

    /// The cache file of `path`, whether or not it exists. Empty when the path would leave the cache folder.
    static QString cacheFile(const QString& path);
    /// Caches a picture that is known without a download, such as one that was just uploaded.
    static void store(const QString& path, const QPixmap& picture);

signals:
    /// Null for an empty or refused path and for a failed download. A failure is never cached.
    void loaded(const QPixmap& picture);

private:
    QMetaObject::Connection m_waiting;
};

/// `picture`, or the default head picture when it is null.
QPixmap headOrDefault(const QPixmap& picture);

/// `picture` stretched to `size` and cut to the ellipse inside it.
QPixmap roundPicture(const QPixmap& picture, const QSize& size);
