/*
 * Lets the user drag a rectangle over the screen and confirm or cancel it. A left press moves the
 * step from Waiting to Dragging, and the release moves it to Selected and brings up the tool bar.
 * Confirming hides the overlay and starts a short timer, which then emits the selection with the
 * two choices. Cancelling in its various forms runs through reject(), which stops that timer.
 */
#include "classroom/sharing/ClassOutScreenshot.h"

#include "classroom/sharing/ClassOutScreenshotForm.h"
#include "classroom/sharing/ScreenshotRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
/// A hidden window stays on the screen until the compositor has faded it out and those below have repainted.
constexpr int vanishingMs = 300;
} // namespace

ClassOutScreenshot::ClassOutScreenshot(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<ClassOutScreenshotForm>(this))
{
    connect(ui->PButtonCancel, &QPushButton::clicked, this, &ClassOutScreenshot::slot_PButtonCancel_clicked);
    connect(ui->PButtonOk, &QPushButton::clicked, this, &ClassOutScreenshot::slot_PButtonOk_clicked);

    m_vanishing.setSingleShot(true);
    connect(&m_vanishing, &QTimer::timeout, this, [this] {
        // The boxes are read now, after the overlay was hidden. signal_Ended must stay last, since
        // its receiver may delete this object.
        emit signal_Screenshot(m_selection, ui->CBoxShare->isChecked(), ui->CBoxSave->isChecked());
        emit signal_Ended();
    });
}

ClassOutScreenshot::~ClassOutScreenshot() = default;

void ClassOutScreenshot::offerSharing(bool offered)
{
    // The box is also unticked because its state is read for the picture even while it is hidden.
    ui->CBoxShare->setChecked(offered);
    ui->CBoxShare->setVisible(offered);
}

void ClassOutScreenshot::cover(QSize desktop)
{
    setGeometry({QPoint(0, 0), desktop});
    setModal(true);
    show();
    activateWindow();
}

void ClassOutScreenshot::slot_SelfLogin()
{
    slot_PButtonCancel_clicked();
}

void ClassOutScreenshot::slot_PButtonCancel_clicked()
{
    reject();
}

void ClassOutScreenshot::reject()
{
    // Without this stop, a cancel after the confirmation would still be followed by a picture and
    // a second signal_Ended. Escape gets here too, as QDialog calls the virtual reject() for it.
    m_vanishing.stop();
    QDialog::reject();
    emit signal_Ended();
}

void ClassOutScreenshot::slot_PButtonOk_clicked()
{
    // accept() takes the overlay off the screen, and the wait begins only after that.
    accept();
    m_vanishing.start(vanishingMs);
}

void ClassOutScreenshot::mousePressEvent(QMouseEvent* event)
{
    // A left press starts a selection just once. Later left presses, and a right press at any
    // step, cancel the screenshot.
    if (event->button() == Qt::LeftButton && m_step == Step::Waiting) {
        m_step = Step::Dragging;
        m_selection = {event->pos(), QSize(0, 0)};
    } else if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        slot_PButtonCancel_clicked();
    }
}

void ClassOutScreenshot::mouseMoveEvent(QMouseEvent* event)
{
    if (m_step == Step::Dragging)
        dragTo(event->pos());
}

void ClassOutScreenshot::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_step != Step::Dragging)
        return;
    dragTo(event->pos());
    // The step changes even for an empty selection; no tool bar appears then, and the next left or
    // right press cancels.
    m_step = Step::Selected;
    if (!m_selection.isEmpty())
        showToolBar();
}

void ClassOutScreenshot::dragTo(QPoint pointer)
{
    // The result is fed back: its top left corner is the starting point passed in at the next
    // move.
    m_selection = draggedSelection(m_selection.topLeft(), pointer, size());
    ui->LabelCut->setGeometry(m_selection);
    ui->LabelCut->show();
}

void ClassOutScreenshot::showToolBar()
{
    // The position is worked out from the tool bar's size, so the size has to be settled first.
    ui->WidgetOperate->adjustSize();
    ui->WidgetOperate->move(toolBarPosition(m_selection, ui->WidgetOperate->size(), size()));
    ui->WidgetOperate->show();

    QLabel* const label = ui->labelResolution;
    label->setText(QString("%1*%2").arg(m_selection.width()).arg(m_selection.height()));
    label->adjustSize();
    // The label sits above the selection but not off the screen: with a height of 24 and a
    // selection at y = 10, it goes to 0 rather than -14.
    label->move(m_selection.x(), qMax(0, m_selection.y() - label->height()));
    label->show();
    setCursor(Qt::ArrowCursor);
}
