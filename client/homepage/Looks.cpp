/*
 * Sets the look of the one widget each function is handed, keeping no state between calls.
 */
#include "homepage/Looks.h"

#include "foundation/widgets/Style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void styleTitleButton(QPushButton* button, int fontPixels, const QString& color)
{
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then press
    // it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(style::textButton(fontPixels, color, "#2d9dff"));
}

void setHint(QLineEdit* field, const QString& hint)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, QColor("#333333"));
    palette.setColor(QPalette::PlaceholderText, QColor("#a8acb3"));
    field->setPalette(palette);
    field->setPlaceholderText(hint);
}

void showStretched(QLabel* label, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    const qreal ratio = label->devicePixelRatioF();
    // Scales to device pixels: a 146x88 label at ratio 2 gets a 292x176 picture, which the ratio
    // set below draws at 146x88 again. The label must have its final size by now.
    QPixmap scaled = picture.scaled(label->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    label->setPixmap(scaled);
}
