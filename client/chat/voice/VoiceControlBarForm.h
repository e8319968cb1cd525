#pragma once

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

/// The widgets of a voice message's play bar.
struct VoiceControlBarForm {
    enum class ButtonLook { Idle, Play, Pause };

    explicit VoiceControlBarForm(QWidget* bar);

    void setButtonLook(ButtonLook look);

    QPushButton* pushButtonPlayControl;
    QWidget* widgetSlider;
    QSlider* horizontalSlider;
    QLabel* labelDuration;
    QLabel* labelReadFlag;
};
