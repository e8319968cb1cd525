// Sharing a sound or video file: it is played here, and its picture and sound go to the room as the share
// stream.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/devices/DeviceChoices.h"
#include "foundation/widgets/LabelPixmap.h"
#include "foundation/widgets/Notices.h"

#include <QDebug>

namespace {

constexpr int loadingPatienceMs = 10000;

} // namespace

void ClassroomDialog::setUpMediaShare()
{
    m_loadingTimer = makeTimer("loadingTimer", loadingPatienceMs, true, &Self::slot_LabelVPStatusChange);
    connect(ui->PButtonMPPlayPause, &QPushButton::clicked, this, &Self::on_PButtonMPPlayPause_clicked);
    connect(ui->PButtonCloseShareVA, &QPushButton::clicked, this, &Self::on_PButtonCloseShareVA_clicked);
    connect(this, &Self::signal_play_progress, this, &Self::slot_play_progress);
}

// ---- The share ----

void ClassroomDialog::shareMediaFile(const SharedFile& file)
{
    if (!startShareStream("slot_cloud_share", "传出大视频区域没有视频的消息失败"))
        return;
    m_mediaShare.begin(file);
    showMediaPage();
    playSharedFile(0);
}

void ClassroomDialog::showMediaPage()
{
    const SharedFile& file = m_mediaShare.file();
    ui->LPMP->overlayText = file.isVideo() ? QString() : file.name;
    ui->SliderMPProgress->setEnabled(false);
    ui->SliderMPProgress->setValue(0);
    ui->LabelMPTime->setText(playTimeText(0, 0));
    SetWidgetBottomDisplay();
    ui->SWidget->setCurrentWidget(ui->SWPageMediaPlay);
    fitCentreToSidePanel();
}

void ClassroomDialog::fitSharedPicture()
{
    m_displayWorker.SetPixmapSize(ui->LPMP->width(), ui->LPMP->height());
    // A paused or finished video sends no further frame, so it keeps its last one.
    const bool showsVideo = m_mediaShare.file().isVideo() && ui->LabelMPTime->text() != playTimeText(0, 0);
    if (!showsVideo)
        ui->LPMP->showPixmap({});
}

void ClassroomDialog::on_PButtonCloseShareVA_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonCloseShareVA_clicked";
    if (ui->PButtonClose->isChecked())
        return;
    const QPointer<ClassroomDialog> alive(this);
    if (askQuestion("确定停止播放？") && alive)
        StopShareMedia();
}

void ClassroomDialog::StopShareMedia()
{
    qDebug() << "ClassroomDialog::StopShareMedia";
    endDesktopShare();
    if (!m_mediaShare.isOn())
        return;
    m_mediaShare.end();
    stopShareStream();
    SetWidgetBottomDisplay();
}

// ---- The player ----

void ClassroomDialog::playSharedFile(int resumePercent)
{
    if (!m_mediaShare.startPlayer(this, DeviceChoices::load().speaker, resumePercent))
        return endPlayback("加载失败");
    m_loadingTimer->start();
    ui->PButtonMPPlayPause->setChecked(true);
}

void ClassroomDialog::endPlayback(const QString& failure)
{
    m_mediaShare.dropPlayer();
    ui->SliderMPProgress->setEnabled(false);
    ui->PButtonMPPlayPause->setChecked(false);
    if (!failure.isEmpty())
        showNotice(failure);
}

void ClassroomDialog::on_PButtonMPPlayPause_clicked(bool checked)
{
    qDebug() << "ClassroomDialog::on_PButtonMPPlayPause_clicked:bl=" << checked;
    if (!m_mediaShare.hasPlayer()) {
        if (checked && m_mediaShare.isOn())
            shareMediaFile(m_mediaShare.file());
    } else if (checked) {
        // A new player, since the server may have dropped the connection of one that stood still.
        playSharedFile(ui->SliderMPProgress->value());
    } else {
        m_loadingTimer->stop(); // A paused player reports nothing, which is no failure to load.
        m_mediaShare.pause();
    }
}

void ClassroomDialog::seekSharedMedia(int percent)
{
    if (!m_mediaShare.hasPlayer() || !ui->SliderMPProgress->isEnabled())
        return;
    ui->SliderMPProgress->setValue(percent);
    m_mediaShare.seek(ui->SliderMPProgress->value());
}

void ClassroomDialog::slot_play_progress(uint sent, uint total)
{
    if (!m_mediaShare.hasPlayer())
        return;
    if (sent >= total)
        return endPlayback(m_mediaShare.isLoading() ? "播放异常" : "");

    m_loadingTimer->stop();
    ui->SliderMPProgress->setEnabled(true);
    if (m_mediaShare.resumeAfterLoading())
        return; // This report is of the file's beginning, which the player is leaving.
    if (!ui->SliderMPProgress->isSliderDown())
        ui->SliderMPProgress->setValue(int(quint64(sent) * ui->SliderMPProgress->maximum() / total));
    ui->LabelMPTime->setText(playTimeText(sent, total));
}

void ClassroomDialog::slot_LabelVPStatusChange()
{
    qDebug() << "ClassroomDialog::slot_LabelVPStatusChange";
    if (m_mediaShare.isLoading())
        endPlayback("加载失败");
}

void ClassroomDialog::progress(unsigned curr, unsigned total)
{
    // The end of the previous file may still be queued when the next one starts, and must not end that one.
    const int reporter = m_mediaShare.playerNumber();
    const auto report = [this, reporter, curr, total] {
        if (reporter == m_mediaShare.playerNumber())
            emit signal_play_progress(curr, total);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void ClassroomDialog::voiceData(const unsigned char* pcm, int samples, int channels, int freq)
{
    m_signalling->push_share_audio(pcm, samples, channels, freq);
}
