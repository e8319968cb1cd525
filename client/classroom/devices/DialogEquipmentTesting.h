#pragma once

#include "clip_player/clip_player.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class audio_test;
class video_test;
struct EquipmentTestingForm;

/// The device test: previews two cameras, shows the microphone's level, plays a tune on a speaker, and stores
/// which devices the class is to use. Only its close button stores and closes; running tests end with the
/// object. The devices call back on their own threads and reach the dialog through its queued signals.
class DialogEquipmentTesting : public QDialog, private _video_play
{
    Q_OBJECT

public:
    explicit DialogEquipmentTesting(QWidget* parent = nullptr);
    ~DialogEquipmentTesting() override;

signals:
    void signal_video_back1_det(const QImage& frame);
    void signal_video_back2_det(const QImage& frame);
    void signal_audio_in_back_det(ushort vol);
    void signal_play_progress(int current, int total);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Why a test did not start, as the log numbers it; `started` when it did.
    using Outcome = int;
    static constexpr Outcome started = 0;

    void slot_init();
    void on_PButtonClose_clicked();

    // The cameras. `slot` is 0 for the first and 1 for the second.
    void on_PButtonVideo1_clicked(bool checked) { switchCamera(0, checked); }
    void on_PButtonVideo2_clicked(bool checked) { switchCamera(1, checked); }
    void slot_video_back1_det(const QImage& frame) { showFrame(0, frame); }
    void slot_video_back2_det(const QImage& frame) { showFrame(1, frame); }
    void switchCamera(int slot, bool on);
    Outcome startCamera(int slot);
    void rebuildCameraBoxes();
    void showFrame(int slot, const QImage& frame);
    QStringList cameraNames() const;

    void on_PButtonAudioIn_clicked(bool checked);
    Outcome startMicrophone();
    void slot_audio_in_back_det(ushort vol);

    void on_PButtonAudioOut_clicked(bool checked);
    Outcome startTune();
    void slot_play_progress(int current, int total);

    void progress(unsigned curr, unsigned total) override;
    void videoFrame(const void*, unsigned, unsigned) override {}
    void voiceEnergy(unsigned short) override {}
    void voiceData(const unsigned char*, int, int, int) override {}

    const std::unique_ptr<EquipmentTestingForm> ui;
    std::unique_ptr<video_test> m_cameraList;
    // A device is being tested while its object exists.
    std::unique_ptr<clip_player> m_tunePlayer;
    std::unique_ptr<audio_test> m_microphoneTest;
    std::array<std::unique_ptr<video_test>, 2> m_cameraTests;
};
