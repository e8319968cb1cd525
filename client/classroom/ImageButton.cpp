/*
 * Builds picture-only buttons whose look comes from a style sheet made of up to four pictures.
 */
#include "classroom/ImageButton.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>

QPushButton* makeImageButton(QWidget* parent, const char* name, const QSize& size, const ButtonImages& images)
{
    auto* button = sized<QPushButton>(parent, name, size);
    button->setFocusPolicy(Qt::NoFocus);
    // Without a checked picture, a click leaves no lasting state.
    button->setCheckable(!images.checked.isEmpty());
    button->setStyleSheet(style::pictureButton(images.normal, images.hover, images.checked, images.disabled));
    return button;
}
