/*
 * Draws the built-in SVG that shares the requested path's base name, at its default size on white,
 * and returns it as PNG bytes.
 */
#include "devserver/seed/Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

// The macro must stand outside every namespace.
static void initSeedResources()
{
    Q_INIT_RESOURCE(seed);
}

namespace devserver::seed {

QByteArray renderPicture(const QString& path)
{
    static std::once_flag resourcesReady;
    std::call_once(resourcesReady, initSeedResources);

    // Only the base name counts: "/image/cover-maths.png" leads to
    // ":/seed/pictures/cover-maths.svg", whatever the folder or extension.
    const QString drawing = ":/seed/pictures/" + QFileInfo(path).completeBaseName() + ".svg";
    if (!QFileInfo::exists(drawing))
        return {};

    QSvgRenderer renderer(drawing);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace devserver::seed
