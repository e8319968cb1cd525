#include "homepage/Looks.h"

#include "foundation/widgets/Style.h"

#include <QLabel>
#include <QPushButton>

void styleTitleButton(QPushButton* button, int fontPixels, const QString& color)
{
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(style::textButton(fontPixels, color, "#2d9dff"));
}

void showStretched(QLabel* label, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    const qreal ratio = label->devicePixelRatioF();
    QPixmap scaled = picture.scaled(label->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    label->setPixmap(scaled);
}
