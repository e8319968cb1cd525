/*
 * Runs the sharing tool bar and turns it into a drawing layer while the pen is on. The pen switch
 * resizes the dialog between the bar and the available screen, and takeShape() discards the
 * strokes on the way. Mouse events feed an Annotation, whose changed area is repainted by
 * paintEvent(). The exit button accepts the dialog and slot_SelfLogin() rejects it; both finish
 * it.
 */
#include "classroom/sharing/DialogDesktopSharing.h"

#include "classroom/sharing/DesktopSharingForm.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr qreal opacity = 0.8;

QSize availableSize()
{
    return QGuiApplication::primaryScreen()->availableSize();
}

} // namespace

DialogDesktopSharing::DialogDesktopSharing(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<DesktopSharingForm>(this))
{
    // The opacity is that of the whole window, so it thins the strokes as well as the bar.
    setWindowOpacity(opacity);
    connect(ui->colours, &QButtonGroup::idClicked, this,
            &DialogDesktopSharing::slot_background_button_clicked);
    connect(ui->sizes, &QButtonGroup::idClicked, this, &DialogDesktopSharing::slot_pensize_button_clicked);
    connect(ui->pushButton_PenEnable, &QPushButton::clicked, this,
            &DialogDesktopSharing::on_pushButton_PenEnable_clicked);
    connect(ui->PButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

DialogDesktopSharing::~DialogDesktopSharing() = default;

void DialogDesktopSharing::CenterToolBar()
{
    takeShape(ui->WidgetMain->size());
}

void DialogDesktopSharing::takeShape(QSize size)
{
    // The strokes are in the window's coordinates and would land elsewhere on the screen after the
    // move.
    m_annotation.clear();
    // Centred at the top edge: a bar 490 wide on a screen 1920 wide starts at x = 715, and the
    // full-size layer at 0.
    setGeometry({QPoint((availableSize().width() - size.width()) / 2, 0), size});
    update();
}

void DialogDesktopSharing::slot_SelfLogin()
{
    reject();
}

void DialogDesktopSharing::on_pushButton_PenEnable_clicked()
{
    // clicked() is emitted after a checkable button has changed, so this is already the new state.
    const bool annotating = ui->pushButton_PenEnable->isChecked();
    setWindowOpacity(0); // or the bar would be seen to jump while the window changes its shape
    ui->showPalette(annotating);
    takeShape(annotating ? availableSize() : ui->WidgetMain->size());
    setWindowOpacity(opacity);
}

void DialogDesktopSharing::slot_background_button_clicked(int nIndex)
{
    m_annotation.chooseColour(nIndex);
}

void DialogDesktopSharing::slot_pensize_button_clicked(int nIndex)
{
    m_annotation.chooseWidth(nIndex);
}

void DialogDesktopSharing::mousePressEvent(QMouseEvent* event)
{
    // Strokes begun with the pen off are recorded too, but paintEvent() does not show them and
    // switching the pen on clears them.
    m_drawing = true;
    m_annotation.beginStroke(event->pos());
}

void DialogDesktopSharing::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drawing)
        update(m_annotation.extendStroke(event->pos()));
}

void DialogDesktopSharing::mouseReleaseEvent(QMouseEvent* event)
{
    // The release point becomes the end of the stroke. This must come before the reset, as the
    // move handler ignores events once m_drawing is false.
    mouseMoveEvent(event);
    m_drawing = false;
}

void DialogDesktopSharing::keyPressEvent(QKeyEvent* event)
{
    // Escape would make QDialog reject itself, which would end the sharing in the middle of a
    // drawing.
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

void DialogDesktopSharing::paintEvent(QPaintEvent* event)
{
    // With the pen off the window has just its bar, which paints itself as a child widget.
    if (!ui->pushButton_PenEnable->isChecked())
        return;
    QPainter painter(this);
    // Windows lets clicks fall through pixels that are wholly clear.
    painter.fillRect(event->rect(), QColor(1, 0, 0, 1));
    // The strokes are all drawn again, but Qt clips the painting to the region of the event.
    m_annotation.paint(painter);
}
