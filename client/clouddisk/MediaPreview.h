// The cloud disk's preview of one picture, sound or video.
#pragma once

#include "clouddisk/ResourceNode.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class PreviewPlayer;
class QLabel;
class QPushButton;
class QSlider;

class MediaPreview : public QWidget
{
    Q_OBJECT

public:
    explicit MediaPreview(QWidget* parent = nullptr);
    ~MediaPreview() override;

    void open(const ResourceNode& node);
    /// Deletes the player and forgets a picture that is still on its way.
    void stop();
    bool playsMedia() const { return m_node.isPlayable(); }

signals:
    /// The picture shown was double-clicked.
    void signal_fullScreen(const QPixmap& picture);

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void loadPicture();
    void play();
    void togglePlaying();
    void showProgress(int seconds, int totalSeconds);
    void showPicture(const QPixmap& picture, Qt::TransformationMode quality);

    ResourceNode m_node;
    QPixmap m_picture;
    std::unique_ptr<QObject> m_pictureRequest;
    std::unique_ptr<PreviewPlayer> m_player;

    QLabel* m_screen;
    QWidget* m_controls;
    QPushButton* m_playButton; ///< checked while playing
    QSlider* m_position;
    QLabel* m_timeLabel;
};
