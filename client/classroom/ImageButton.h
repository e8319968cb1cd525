#pragma once

#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

/// The resource paths of a button's pictures. A state without one shows the normal picture.
struct ButtonImages {
    QString normal;
    QString hover = {};
    QString checked = {};
    QString disabled = {};
};

/// A button of fixed size that is only a picture and never takes the focus. It is checkable when it has a
/// picture for that.
QPushButton* makeImageButton(QWidget* parent, const char* name, const QSize& size,
                             const ButtonImages& images);
