#pragma once

class QLabel;
class QPushButton;
class QWidget;

/// The widgets of the chat's picture viewer.
struct ShowRawImageForm {
    explicit ShowRawImageForm(QWidget* dialog);

    QWidget* WidgetMain; ///< The holder that clips the picture.
    QLabel* labelImage;
    QWidget* WidgetToolSide;
    QPushButton* PButtonScale;
    QPushButton* pbReverse;
    QPushButton* PButtonRotate;
    QPushButton* pbImageZoom;
    QPushButton* pushButtonClose;
};
