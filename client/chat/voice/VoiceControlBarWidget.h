#pragma once

#include <QJsonObject>
#include <QTimer>
#include <QWidget>

#include <memory>

class DownloadZk;
class VoiceKWPlayer;
struct VoiceControlBarForm;

/// The play bar of a voice message: fetches its file, plays it and shows the progress.
///
/// One voice plays at a time. The session's `playingVoiceKey` names it, and before another bar starts it
/// emits signal_play_stop, on which the owner has to stop that one at once.
class VoiceControlBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VoiceControlBarWidget(QWidget* parent = nullptr);
    ~VoiceControlBarWidget() override;

    void init(const QJsonObject& msg, bool readState, const QString& voiceKey);
    /// Ends the playing; the next click starts from the beginning.
    void StopVoice();

    /// Despite its name, true enables the controls.
    void slot_Bar_disenable(bool bState);

signals:
    void signal_play_stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent*) override {}

private:
    void on_pushButtonPlayControl_clicked();
    void slot_progress(int curr, int total);
    void slot_play_finished();
    void slot_force_stop();
    void slot_IntervalClick_timeout();
    void slot_dh_DownloadComplete(DownloadZk* dh, bool bl);

    void createPlayer();
    /// True when there was one to stop.
    bool stopOtherVoice();
    void togglePlayback();
    void markHeard();

    QString m_voiceKey;
    QTimer m_clickTimer; ///< Runs for as long as further clicks are ignored.
    QJsonObject m_voiceMsg;
    QString m_voiceFile; ///< Empty until the file is there.
    std::unique_ptr<VoiceKWPlayer> m_voicePlayer;
    std::unique_ptr<VoiceControlBarForm> ui;
};
