#pragma once

#include <QDialog>
#include <QPixmap>

class QPushButton;

/// Shows one picture over the whole screen, until Escape, a double click or its close button.
/// The caller runs it with exec() and deletes it.
class ImageFullScreenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImageFullScreenDialog(QWidget* parent = nullptr);

    void SetImage(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QPixmap m_picture;
    QPixmap m_fitted; ///< Made when it is first painted at this size.
    QPushButton* m_closeButton;
};
