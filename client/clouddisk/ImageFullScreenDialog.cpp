#include "clouddisk/ImageFullScreenDialog.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

ImageFullScreenDialog::ImageFullScreenDialog(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      m_closeButton(sized<QPushButton>(this, "pushButtonClose", {44, 44}))
{
    setObjectName("ImageFullScreenDialog");
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    setGeometry((underPointer ? underPointer : screen())->geometry());
    setWindowState(Qt::WindowFullScreen);

    m_closeButton->setToolTip("退出全屏");
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(style::pictureButton(":/res/classroom/leave_full_screen.png"));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImageFullScreenDialog::SetImage(const QPixmap& picture)
{
    m_picture = picture;
    m_fitted = {};
    update();
}

void ImageFullScreenDialog::paintEvent(QPaintEvent*)
{
    if (m_fitted.isNull() && !m_picture.isNull())
        m_fitted = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, m_fitted.size(), rect()),
                       m_fitted);
}

void ImageFullScreenDialog::resizeEvent(QResizeEvent*)
{
    constexpr int margin = 20;
    m_fitted = {};
    m_closeButton->move(width() - m_closeButton->width() - margin, margin);
}

void ImageFullScreenDialog::mouseDoubleClickEvent(QMouseEvent*)
{
    reject();
}
