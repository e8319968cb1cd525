/*
 * Lays out the play bar in one row, button, slider, duration and read flag, and switches the
 * button's picture on request.
 */
#include "chat/voice/VoiceControlBarForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>
#include <QSlider>

namespace {

// The handle is a circle: the groove's 6px plus 3px of negative margin above and below make it
// 12px high, equal to its width, with a radius of 6px.
const char barStyle[] = R"(
    QSlider { background: transparent; }
    QSlider::groove:horizontal { height: 6px; background: transparent; }
    QSlider::handle:horizontal { width: 12px; margin: -3px 0; border-radius: 6px; background: #fff; }
    QSlider::sub-page:horizontal { border-radius: 3px; background: rgb(45, 157, 255); }
    QSlider::add-page:horizontal { border-radius: 3px; background: rgb(181, 233, 255); }
    #labelDuration { font: 10pt "黑体"; color: white; }
    #labelReadFlag { background-color: red; border-radius: 4px; })";

} // namespace

VoiceControlBarForm::VoiceControlBarForm(QWidget* bar)
{
    bar->setObjectName("VoiceControlBarWidget");
    bar->setStyleSheet(barStyle);

    pushButtonPlayControl = sized<QPushButton>(bar, "pushButtonPlayControl", {19, 19});
    // Inside a QDialog, Enter could otherwise press this button.
    pushButtonPlayControl->setAutoDefault(false);
    pushButtonPlayControl->setCursor(Qt::PointingHandCursor);
    setButtonLook(ButtonLook::Idle);

    widgetSlider = make(bar, "widgetSlider");
    horizontalSlider = sized<QSlider>(widgetSlider, "horizontalSlider", {150, 12});
    horizontalSlider->setOrientation(Qt::Horizontal);
    // While the handle is dragged the slider's value stays put; it changes on release.
    horizontalSlider->setTracking(false);
    vbox(widgetSlider, {horizontalSlider});

    labelDuration = make<QLabel>(bar, "labelDuration");
    labelReadFlag = sized<QLabel>(bar, "labelReadFlag", {8, 8});

    hbox(bar, {pushButtonPlayControl, widgetSlider, labelDuration, labelReadFlag}, {}, 6);
    // Puts the slider before the button in the tab order, the reverse of their places in the row.
    QWidget::setTabOrder(horizontalSlider, pushButtonPlayControl);
}

// The picture tells what a click will do: Pause while the voice plays, Play when it is paused or
// has ended. Idle is the look before the first play and after StopVoice.
void VoiceControlBarForm::setButtonLook(ButtonLook look)
{
    const char* picture = look == ButtonLook::Idle   ? ":/res/classroom/chat/play.png"
                          : look == ButtonLook::Play ? ":/res/home_page/voice_play.png"
                                                     : ":/res/home_page/voice_pause.png";
    pushButtonPlayControl->setStyleSheet(style::pictureButton(picture));
}
