/*
 * Each loader holds at most one connection, to a download that may serve several loaders at once.
 * A hit in either cache is emitted inside load(). Otherwise the shared download first stores its
 * picture and then answers the loaders that wait for it. The free functions at the end prepare a
 * picture for display.
 */
#include "foundation/net/PictureLoader.h"

#include "foundation/gates/SafePath.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"

#include <QPainter>

namespace {

// The one form of a path used as memory key and in the address, so "a.png" and "/a.png" share an
// entry.
QString withLeadingSlash(const QString& path)
{
    return path.startsWith('/') ? path : '/' + path;
}

/// From memory, or else from the disk. A damaged file counts as missing.
QPixmap cachedPicture(const QString& path, const QString& file)
{
    DataCenter* store = DataCenter::instance();
    if (store->hasCachedImage(path))
        return store->cachedImage(path);
    const QPixmap picture = loadPicture(file);
    if (!picture.isNull())
        store->cacheImage(path, picture);
    return picture;
}

/// The download of a picture, shared by all who wait for it: a chat page shows the same head many times.
NAManager* download(const QString& host, const QString& path)
{
    static QHash<QString, NAManager*> running;

    const QString url = uploadUrl(host) + path;
    if (NAManager* request = running.value(url))
        return request;

    auto* request = new NAManager;
    running.insert(url, request);
    // Connected before any loader, and slots run in the order of connection, so the caches are
    // filled by the time a loader passes the picture on.
    QObject::connect(request, NAManager::pictureReply, [url, path](const QPixmap& picture) {
        // The request deletes itself after this answer; an entry left behind would hand a dangling
        // pointer to the next load.
        running.remove(url);
        PictureLoader::store(path, picture);
    });
    request->request(url, {}, NAManager::Download);
    return request;
}

} // namespace

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {}

void PictureLoader::load(const QString& path, const QString& host)
{
    // Comes before the cache lookups, so that a late picture for the former path cannot replace
    // one found at once.
    cancel();
    // Empty for an empty or refused path, which therefore never becomes part of an address.
    const QString file = cacheFile(path);
    if (file.isEmpty())
        return emit loaded({});

    const QString key = withLeadingSlash(path);
    if (const QPixmap picture = cachedPicture(key, file); !picture.isNull())
        return emit loaded(picture);

    NAManager* request = download(host, key);
    m_waiting = connect(request, NAManager::pictureReply, this, &PictureLoader::loaded);
}

void PictureLoader::cancel()
{
    // Cuts only this loader's link; others waiting for the same download are still answered. With
    // nothing connected it does nothing.
    disconnect(m_waiting);
}

QString PictureLoader::cacheFile(const QString& path)
{
    return safePath(session().appDataDir + "images", path).value_or(QString());
}

void PictureLoader::store(const QString& path, const QPixmap& picture)
{
    const QString file = cacheFile(path);
    if (file.isEmpty() || picture.isNull())
        return;
    savePicture(picture.toImage(), file);
    DataCenter::instance()->cacheImage(withLeadingSlash(path), picture);
}

QPixmap headOrDefault(const QPixmap& picture)
{
    return picture.isNull() ? QPixmap(":/res/WidgetUser/default.jpg") : picture;
}

QPixmap roundPicture(const QPixmap& picture, const QSize& size)
{
    if (size.isEmpty())
        return {};
    QPixmap round(size);
    // A new pixmap has undefined content, so it is cleared even when there is no picture to draw.
    round.fill(Qt::transparent);
    if (picture.isNull())
        return round;

    // Filled rather than clipped: the edge of a clip is not antialiased.
    QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // scaled() keeps the pixel ratio of its source. At 1, one texture pixel covers one target
    // pixel, and the texture fills the ellipse exactly once.
    scaled.setDevicePixelRatio(1);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.drawEllipse(round.rect());
    return round;
}
