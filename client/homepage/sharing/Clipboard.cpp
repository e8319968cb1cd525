#include "homepage/sharing/Clipboard.h"

#include "homepage/HomepageDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

void tell(bool copied)
{
    toastOnHomepage(copied ? "复制成功" : "复制失败");
}

} // namespace

void copyAndTell(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    tell(clipboard->text() == text);
}

void copyAndTell(const QImage& picture)
{
    // Chat programs paste a bitmap with an alpha channel badly.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(opaque);
    tell(clipboard->image().convertToFormat(QImage::Format_RGB32) == opaque);
}
