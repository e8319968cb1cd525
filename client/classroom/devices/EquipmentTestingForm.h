// The widgets of the device test.
#pragma once

#include <array>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

/// What each device has: the box that chooses it and the switch that tests it.
struct DeviceControls {
    QComboBox* box;
    QPushButton* toggle;
};

struct CameraControls : DeviceControls {
    QLabel* preview;
};

struct EquipmentTestingForm {
    explicit EquipmentTestingForm(QWidget* dialog);

    QWidget* WidgetTop;
    QPushButton* PButtonClose;
    std::array<CameraControls, 2> cameras;
    DeviceControls microphone;
    QProgressBar* PBarAudioIn;
    DeviceControls speaker;
};
