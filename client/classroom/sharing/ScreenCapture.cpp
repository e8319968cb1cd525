#include "classroom/sharing/ScreenCapture.h"

#include "sigwire/sigwire.h"

#include <QGuiApplication>
#include <QScreen>

QPixmap grabDesktop(const QRect& area)
{
    QScreen* const screen = QGuiApplication::primaryScreen();
    if (!screen || area.isEmpty())
        return {};
    constexpr WId wholeDesktop = 0;
    return screen->grabWindow(wholeDesktop, area.x(), area.y(), area.width(), area.height());
}

void pushShareFrame(Sigwire& signalling, const QPixmap& picture)
{
    const QImage frame = picture.toImage().convertToFormat(QImage::Format_RGB888);
    if (!frame.isNull())
        signalling.push_share_frame(frame.constBits(), frame.width(), frame.height(), frame.bytesPerLine());
}
