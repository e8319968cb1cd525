// The view in which the user frames a head picture or a course cover: he zooms and drags the picture, and
// what the view shows is the result.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QMouseEvent;

class widgetImageCut : public QWidget
{
    Q_OBJECT

public:
    explicit widgetImageCut(QWidget* parent = nullptr);

    /// Shows the file's picture, reduced until it just covers the view. A file that is none empties the view.
    void setImage(const QString& path);
    void clearImage();
    bool hasImage() const { return !source.isNull(); }

    /// One step of one per cent. The picture shrinks only while it overflows the view on all sides.
    void zoom(bool shrink);

    /// Emits signal_PosterSend with what the view shows, unless it is empty.
    void sendPoster();

signals:
    void signal_MouseButtonRelease();
    void signal_PosterSend(const QPixmap& pp);
    /// The empty view was double-clicked.
    void signal_uploadImg();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void drag(const QMouseEvent& mouse);
    void centerPicture();

    QWidget* widgetMain;
    QLabel* labelImage;
    QPixmap source;
    QPixmap fitted; ///< the picture at 100 %
    QPoint pressOffset;
    bool pressed = false;
    int percent = 100;
};
