// The widgets of the desktop-sharing tool bar, which owns them.
#pragma once

class QButtonGroup;
class QDialog;
class QPushButton;
class QWidget;

struct DesktopSharingForm {
    explicit DesktopSharingForm(QDialog* dialog);

    /// The pen's sizes and colours are shown only while it is switched on.
    void showPalette(bool shown);

    QWidget* WidgetMain;
    QPushButton* pushButton_PenEnable;
    /// The id of a button is its index in the `Annotation`'s palette.
    QButtonGroup* sizes;
    QButtonGroup* colours;
    QPushButton* PButtonClose;

private:
    QWidget* buildPalette();
};
