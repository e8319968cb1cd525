// What the pointer and the keys do to the window and its bars, and the system volume.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/ToolBars.h"
#include "foundation/audio/VolumeControl.h"
#include "foundation/config/ConfigureManage.h"

#include <QDebug>
#include <QKeyEvent>

#include <algorithm>

namespace {

/// The value that lies under `x`, counting the slider's whole width.
int valueAt(const QSlider& slider, int x)
{
    const double share = double(std::clamp(x, 0, slider.width())) / slider.width();
    return slider.minimum() + int(share * (slider.maximum() - slider.minimum()));
}

void applyHotKeys(const ClassroomForm& ui)
{
    const auto records = configuration().readHotKeyRecords();
    if (records.isEmpty())
        return;
    ui.PButtonRevoke->setShortcut(QKeySequence(records.first().hotKeyCancel));
    ui.PButtonClear->setShortcut(QKeySequence(records.first().hotKeyDel));
}

} // namespace

void ClassroomDialog::setUpToolBars()
{
    m_toolBars = new ToolBars(*ui, this);
    applyHotKeys(*ui);

    const std::initializer_list<QWidget*> watched = {
        ui->SliderMPProgress, ui->LabelRecord,          ui->LabelRecording,   ui->LabelHandup,
        ui->pbMute,           ui->PButtonPen,           ui->PButtonWords,     ui->PButtonCut,
        ui->PButtonCutHide,   ui->PButtonMediaHideShow, ui->PButtonCutNormal,
    };
    for (QWidget* widget : watched)
        widget->installEventFilter(this);

    VolumeControl* volume = VolumeControl::instance();
    ui->pbMute->setChecked(volume->GetMute());
    ui->verticalSlider->setValue(int(volume->GetMasterVolume() * 100));
    connect(ui->pbMute, &QPushButton::clicked, this, &Self::slot_pbMute_clicked);
    connect(ui->verticalSlider, &QSlider::valueChanged, this, &Self::on_verticalSlider_valueChanged);
}

void ClassroomDialog::SetTopBottomPosition()
{
    m_toolBars->SetTopBottomPosition();
}

void ClassroomDialog::hidePopUps()
{
    m_toolBars->hidePopUps();
}

bool ClassroomDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A filter also sees the clicks on a disabled widget.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && widget && widget->isEnabled())
            leftClicked(widget, mouse->pos());
        break;
    }
    case QEvent::Enter:
        pointerEntered(widget);
        break;
    case QEvent::ToolTip:
        if (widget == ui->PButtonMediaHideShow || widget == ui->PButtonCutNormal ||
            widget == ui->PButtonCutHide)
            return true;
        break;
    default:
        break;
    }
    return SignallingDialog::eventFilter(watched, event);
}

void ClassroomDialog::leftClicked(QWidget* widget, const QPoint& position)
{
    if (widget == ui->LabelHandup) {
        on_PButtonUserList_clicked();
    } else if (widget == ui->LabelRecord || widget == ui->LabelRecording) {
        on_CBoxLiveRecord_clicked(widget == ui->LabelRecord);
    } else if (widget == ui->SliderMPProgress) {
        seekSharedMedia(valueAt(*ui->SliderMPProgress, position.x()));
    }
}

void ClassroomDialog::pointerEntered(QWidget* widget)
{
    using PopUp = ToolBars::PopUp;
    if (widget == ui->PButtonCut && ui->PButtonCut->isEnabled())
        m_toolBars->ShowControlWidget(PopUp::Cut);
    else if (widget == ui->PButtonPen && ui->PButtonPen->isChecked())
        m_toolBars->ShowControlWidget(PopUp::Pen);
    else if (widget == ui->PButtonWords && ui->PButtonWords->isChecked())
        m_toolBars->ShowControlWidget(PopUp::Words);
    else if (widget == ui->pbMute && !ui->pbMute->isChecked())
        m_toolBars->ShowControlWidget(PopUp::Volume);
}

void ClassroomDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return; // It would reject the dialog without leaving the room.
    if (!m_toolBars->clickToolFor(*event))
        SignallingDialog::keyPressEvent(event);
}

void ClassroomDialog::moveEvent(QMoveEvent*)
{
    m_savedGeometry = geometry();
}

void ClassroomDialog::resizeEvent(QResizeEvent*)
{
    m_savedGeometry = geometry();
}

void ClassroomDialog::on_verticalSlider_valueChanged(int value)
{
    qDebug() << "ClassroomDialog::on_verticalSlider_valueChanged:value=" << value;
    VolumeControl::instance()->SetMasterVolume(value);
}

void ClassroomDialog::slot_pbMute_clicked(bool bState)
{
    qDebug() << "ClassroomDialog::slot_pbMute_clicked:bState=" << bState;
    if (bState)
        hidePopUps();
    VolumeControl::instance()->SetMute(bState);
}
