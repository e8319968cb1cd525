#include "clouddisk/MediaPreview.h"

#include "clouddisk/PreviewPlayer.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/net/Service.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>
#include <QSlider>

namespace {

const char loadingText[] = "加载中…";
const char failedText[] = "加载失败";

QString clockText(int seconds)
{
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

} // namespace

MediaPreview::MediaPreview(QWidget* parent) : QWidget(parent)
{
    m_screen = styled(make<QLabel>(this, "labelScreen"), style::text(14, "#c4c8cc") + style::fill("#1d1f24"));
    m_screen->setAlignment(Qt::AlignCenter);
    m_screen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    m_controls = sized(this, "widgetControls", {0, 44});
    m_controls->setStyleSheet(style::rule("#widgetControls", style::fill("#2b2e35")));
    m_playButton = sized<QPushButton>(m_controls, "PButtonPlay", {26, 26});
    m_playButton->setStyleSheet(
        style::pictureButton(":/res/clouddisk/play.png", {}, ":/res/clouddisk/pause.png"));
    m_playButton->setCheckable(true);
    m_position = make<QSlider>(m_controls, "sliderPosition");
    m_position->setOrientation(Qt::Horizontal);
    m_position->setRange(0, 100);
    m_position->setStyleSheet(
        style::rule("QSlider::groove", style::fill("#565b66", 2) + "height:4px;") +
        style::rule("QSlider::sub-page", style::fill("#2d9dff", 2)) +
        style::rule("QSlider::handle", style::fill("white", 6) + "width:12px;margin:-4px 0;"));
    m_timeLabel = styled(make<QLabel>(m_controls, "labelPosition"), style::text(12, "white"));
    hbox(m_controls, {m_playButton, m_position, m_timeLabel}, {14, 0, 14, 0}, 14);
    vbox(this, {{m_screen, 1}, m_controls}, {20, 0, 20, 20});

    connect(m_playButton, &QPushButton::clicked, this, &MediaPreview::togglePlaying);
    // An action comes from the user only, and not from the progress moving the handle.
    m_position->setTracking(false);
    connect(m_position, &QSlider::actionTriggered, this, [this] {
        if (m_player && !m_position->isSliderDown())
            m_player->seek(m_position->sliderPosition());
    });
}

MediaPreview::~MediaPreview() = default;

void MediaPreview::open(const ResourceNode& node)
{
    stop();
    m_node = node;
    m_controls->setVisible(playsMedia());
    if (playsMedia())
        play();
    else
        loadPicture();
}

void MediaPreview::stop()
{
    m_player.reset();
    m_pictureRequest.reset();
    m_picture = {};
    m_screen->clear();
}

void MediaPreview::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_picture.isNull())
        emit signal_fullScreen(m_picture);
}

void MediaPreview::loadPicture()
{
    m_screen->setText(loadingText);
    m_pictureRequest = std::make_unique<QObject>();
    downloadPicture(m_node.url, m_pictureRequest.get(), [this](const QPixmap& picture) {
        m_picture = picture;
        if (picture.isNull())
            m_screen->setText(failedText);
        else
            showPicture(picture, Qt::SmoothTransformation);
    });
}

void MediaPreview::play()
{
    m_player = std::make_unique<PreviewPlayer>(m_node.url);
    connect(m_player.get(), &PreviewPlayer::signal_progress, this, &MediaPreview::showProgress);
    connect(m_player.get(), &PreviewPlayer::signal_frame, this,
            [this](const QImage& frame) { showPicture(QPixmap::fromImage(frame), Qt::FastTransformation); });

    if (m_node.type == ResourceAudio)
        m_screen->setPixmap(artwork(":/res/clouddisk/sound.png"));
    else
        m_screen->setText(loadingText);
    m_playButton->setChecked(true);
    m_position->setValue(0);
    m_timeLabel->setText("00:00 / 00:00");

    if (!m_player->start())
        showProgress(0, 0);
    else if (!hasAudioOutputDevice())
        postNotice("未检测到音频输出设备！");
}

void MediaPreview::togglePlaying()
{
    if (m_player)
        m_player->pause(!m_playButton->isChecked());
    else
        play();
}

void MediaPreview::showProgress(int seconds, int totalSeconds)
{
    m_timeLabel->setText(clockText(seconds) + " / " + clockText(totalSeconds));
    if (totalSeconds <= 0)
        m_screen->setText(failedText);
    else if (!m_position->isSliderDown())
        m_position->setValue(int(qint64(seconds) * 100 / totalSeconds));

    if (seconds >= totalSeconds) {
        m_player->disconnect(this);
        m_player.release()->deleteLater(); // this may be its own signal
        m_playButton->setChecked(false);
    }
}

void MediaPreview::showPicture(const QPixmap& picture, Qt::TransformationMode quality)
{
    // A small still picture keeps its size; a video always fills the screen.
    const QSize room = playsMedia() ? m_screen->size() : m_screen->size().boundedTo(picture.size());
    m_screen->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, quality));
}
