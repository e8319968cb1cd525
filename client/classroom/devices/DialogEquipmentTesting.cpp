/*
 * Runs the device tests behind the form's boxes and switches. A click destroys the old test
 * object, tries to start a new one, and then sets the switch and box by whether an object exists,
 * so a failed start springs back by itself. Device callbacks only emit signals, whose slots touch
 * the widgets on the dialog's own thread. The camera boxes depend on each other and are rebuilt
 * after each camera click. The stored positions are read once, in slot_init, and written by the
 * close button.
 */
#include "classroom/devices/DialogEquipmentTesting.h"

#include "classroom/devices/DeviceChoices.h"
#include "classroom/devices/EquipmentTestingForm.h"
#include "devprobe/devprobe.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/widgets/Window.h"

#include <QComboBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Dialog = DialogEquipmentTesting;

constexpr int switchRestMs = 1000;

// The library takes a plain function pointer, so the signal is a template argument and each camera
// slot gets a function of its own. The QImage merely wraps the library's buffer; copy() gives the
// queued signal pixels that outlive this call.
template <void (Dialog::*signal)(const QImage&)>
void onFrame(void* dialog, unsigned char* rgb, int w, int h)
{
    emit(static_cast<Dialog*>(dialog)->*signal)(QImage(rgb, w, h, QImage::Format_RGB888).copy());
}

void onLevel(void* dialog, unsigned short vol)
{
    emit static_cast<Dialog*>(dialog)->signal_audio_in_back_det(vol);
}

/// Lists `names` and selects `position`, or the first entry when there is no such position.
void fill(QComboBox* box, const QStringList& names, int position)
{
    box->clear();
    box->addItems(names);
    // addItems has already selected the first entry of the emptied box, so an indexOf result of -1
    // or an outdated stored position needs no branch of its own.
    if (position >= 0 && position < names.size())
        box->setCurrentIndex(position);
}

QString logPrefix(const DeviceControls& controls)
{
    return QString("DialogEquipmentTesting::on_%1_clicked:").arg(controls.toggle->objectName());
}

/// Devices take a moment to open and close, so a switch rests after each click.
void noteClick(const DeviceControls& controls, bool checked)
{
    qDebug().noquote() << logPrefix(controls) + "checked=" << checked;
    controls.toggle->setEnabled(false);
    // The toggle is the timer's context object, so the call is dropped if the dialog goes within
    // the second.
    QTimer::singleShot(switchRestMs, controls.toggle,
                       [toggle = controls.toggle] { toggle->setEnabled(true); });
}

void logFailure(const DeviceControls& controls, int step)
{
    if (step != 0)
        qDebug().noquote() << logPrefix(controls) + QString::number(step);
}

/// A device that is being tested cannot be exchanged.
void showRunning(const DeviceControls& controls, bool running)
{
    // setChecked emits toggled but not clicked, so correcting the switch here does not run the
    // click handler again.
    controls.toggle->setChecked(running);
    controls.box->setEnabled(!running);
}

} // namespace

DialogEquipmentTesting::DialogEquipmentTesting(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<EquipmentTestingForm>(this))
{
    qDebug() << "DialogEquipmentTesting::DialogEquipmentTesting";
    makeFrameless(this, ui->WidgetTop);

    connect(ui->PButtonClose, &QPushButton::clicked, this, &Dialog::on_PButtonClose_clicked);
    connect(ui->cameras[0].toggle, &QPushButton::clicked, this, &Dialog::on_PButtonVideo1_clicked);
    connect(ui->cameras[1].toggle, &QPushButton::clicked, this, &Dialog::on_PButtonVideo2_clicked);
    connect(ui->microphone.toggle, &QPushButton::clicked, this, &Dialog::on_PButtonAudioIn_clicked);
    connect(ui->speaker.toggle, &QPushButton::clicked, this, &Dialog::on_PButtonAudioOut_clicked);
    // These automatic connections become queued when a device thread emits, which is what brings
    // the slots onto the dialog's thread.
    connect(this, &Dialog::signal_video_back1_det, this, &Dialog::slot_video_back1_det);
    connect(this, &Dialog::signal_video_back2_det, this, &Dialog::slot_video_back2_det);
    connect(this, &Dialog::signal_audio_in_back_det, this, &Dialog::slot_audio_in_back_det);
    connect(this, &Dialog::signal_play_progress, this, &Dialog::slot_play_progress);

    // Runs once control is back in the event loop, so listing the devices does not hold up
    // construction.
    QTimer::singleShot(0, this, &Dialog::slot_init);
}

// Defined here because the header only forward-declares most types its unique_ptr members own.
// Members go in reverse order of declaration: the tests end before the form's struct is freed.
DialogEquipmentTesting::~DialogEquipmentTesting()
{
    qDebug() << "DialogEquipmentTesting::~DialogEquipmentTesting";
}

void DialogEquipmentTesting::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void DialogEquipmentTesting::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(), closing the dialog without storing the choices.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void DialogEquipmentTesting::slot_init()
{
    qDebug() << "DialogEquipmentTesting::slot_init";
    const DeviceChoices stored = DeviceChoices::load();

    // This probe has no frame callback. It stays for the dialog's lifetime because cameraNames
    // asks it for the list again and again.
    m_cameraList.reset(video_test::create(nullptr, this));
    // No camera runs yet, so both boxes are offered the full list and a stored position fits it
    // directly. With a single camera the second box stays empty.
    for (const int slot : {0, 1})
        fill(ui->cameras[slot].box, camerasOffered(slot, cameraNames(), {}), stored.cameras[slot]);
    if (const std::unique_ptr<audio_test> microphones{audio_test::create(onLevel, this)})
        fill(ui->microphone.box, deviceNames(*microphones), stored.microphone);
    if (const std::unique_ptr<audio_playout_test> speakers{audio_playout_test::create()})
        fill(ui->speaker.box, deviceNames(*speakers), stored.speaker);
}

void DialogEquipmentTesting::on_PButtonClose_clicked()
{
    qDebug() << "DialogEquipmentTesting::on_PButtonClose_clicked";
    DeviceChoices chosen;
    // The position is looked up in the full list because a box may lack the other slot's running
    // camera. With A, B and C, and A running in the first slot, the second box holds B and C;
    // choosing C is entry 1 there but is stored as 2. An empty box gives -1, stored as 0.
    for (const int slot : {0, 1})
        chosen.cameras[slot] = qMax(0, cameraNames().indexOf(ui->cameras[slot].box->currentText()));
    chosen.microphone = qMax(0, ui->microphone.box->currentIndex());
    chosen.speaker = qMax(0, ui->speaker.box->currentIndex());
    chosen.save();
    accept();
}

QStringList DialogEquipmentTesting::cameraNames() const
{
    return m_cameraList ? deviceNames(*m_cameraList) : QStringList();
}

void DialogEquipmentTesting::switchCamera(int slot, bool on)
{
    const CameraControls& controls = ui->cameras[slot];
    noteClick(controls, on);
    // The old test ends before a new one starts, and from here on showFrame drops frames that are
    // still queued, so the cleared preview stays empty.
    m_cameraTests[slot].reset();
    controls.preview->clear();
    if (on)
        logFailure(controls, startCamera(slot));
    showRunning(controls, m_cameraTests[slot] != nullptr);
    rebuildCameraBoxes();
}

// Returns the number of the step that failed. The test moves into m_cameraTests only after the
// last step, so an early return destroys it and leaves the slot empty.
Dialog::Outcome DialogEquipmentTesting::startCamera(int slot)
{
    if (!m_cameraList)
        return 1;
    const auto callback =
        slot == 0 ? onFrame<&Dialog::signal_video_back1_det> : onFrame<&Dialog::signal_video_back2_det>;
    std::unique_ptr<video_test> test(video_test::create(callback, this));
    if (!test)
        return 2;
    const QComboBox* box = ui->cameras[slot].box;
    if (box->count() == 0)
        return 3;
    // open() gets the position in the full list, not the box's own index, which shifts when the
    // other slot's camera is left out.
    if (test->open(cameraNames().indexOf(box->currentText())) != 0)
        return 4;
    test->start();
    m_cameraTests[slot] = std::move(test);
    return started;
}

void DialogEquipmentTesting::rebuildCameraBoxes()
{
    // Both texts are read before the loop, since fill clears a box and the second round still
    // needs what the first box showed.
    const QString chosen[] = {ui->cameras[0].box->currentText(), ui->cameras[1].box->currentText()};
    for (const int slot : {0, 1}) {
        const int other = 1 - slot;
        const QStringList offered =
            camerasOffered(slot, cameraNames(), m_cameraTests[other] ? chosen[other] : "");
        // If the slot's choice is no longer offered, indexOf gives -1 and the first remaining
        // camera is selected.
        fill(ui->cameras[slot].box, offered, offered.indexOf(chosen[slot]));
    }
}

void DialogEquipmentTesting::showFrame(int slot, const QImage& frame)
{
    // A frame may still be queued when its camera has been switched off.
    QLabel* preview = ui->cameras[slot].preview;
    // scaled() ignores the aspect ratio by default, so the frame is stretched to fill the label.
    if (m_cameraTests[slot] && !frame.isNull())
        preview->setPixmap(QPixmap::fromImage(frame.scaled(preview->size())));
}

void DialogEquipmentTesting::on_PButtonAudioIn_clicked(bool checked)
{
    noteClick(ui->microphone, checked);
    m_microphoneTest.reset();
    ui->PBarAudioIn->setValue(0);
    if (checked)
        logFailure(ui->microphone, startMicrophone());
    showRunning(ui->microphone, m_microphoneTest != nullptr);
}

Dialog::Outcome DialogEquipmentTesting::startMicrophone()
{
    std::unique_ptr<audio_test> test(audio_test::create(onLevel, this));
    if (!test)
        return 1;
    QComboBox* box = ui->microphone.box;
    // The list is refilled from the very object that opens the device, so the box index and the
    // index given to open() count the same devices.
    fill(box, deviceNames(*test), box->currentIndex());
    if (box->count() == 0)
        return 2;
    if (test->open(box->currentIndex()) != 0)
        return 3;
    test->start();
    m_microphoneTest = std::move(test);
    return started;
}

void DialogEquipmentTesting::slot_audio_in_back_det(ushort vol)
{
    // A level still queued after the test ended would lift the bar from 0 again. The scale maps
    // 65535 to 100 and 32768 to 50.
    if (m_microphoneTest)
        ui->PBarAudioIn->setValue(vol * 100 / 65535);
}

void DialogEquipmentTesting::on_PButtonAudioOut_clicked(bool checked)
{
    noteClick(ui->speaker, checked);
    m_tunePlayer.reset();
    if (checked)
        logFailure(ui->speaker, startTune());
    showRunning(ui->speaker, m_tunePlayer != nullptr);
}

Dialog::Outcome DialogEquipmentTesting::startTune()
{
    // Needed only to name the speakers; the tune itself is played by m_tunePlayer.
    const std::unique_ptr<audio_playout_test> speakers(audio_playout_test::create());
    if (!speakers)
        return 1;
    QComboBox* box = ui->speaker.box;
    fill(box, deviceNames(*speakers), box->currentIndex());
    if (box->count() == 0)
        return 2;
    // The named array keeps the UTF-8 bytes alive while create() reads the pointer into them.
    const QByteArray tune = soundFilePath("testMusic.mp3").toUtf8();
    m_tunePlayer.reset(clip_player::create(tune.constData(), this, box->currentIndex()));
    if (!m_tunePlayer)
        return 3;
    m_tunePlayer->start();
    return started;
}

void DialogEquipmentTesting::progress(unsigned curr, unsigned total)
{
    // Passing through a signal also means the player is destroyed later on the dialog's thread,
    // not from inside its own callback.
    emit signal_play_progress(static_cast<int>(curr), static_cast<int>(total));
}

void DialogEquipmentTesting::slot_play_progress(int current, int total)
{
    // Only the report that reaches the total ends the test; it resets the switch just as a click
    // would, but without the rest period.
    if (current < total)
        return;
    m_tunePlayer.reset();
    showRunning(ui->speaker, false);
}
