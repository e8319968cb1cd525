/*
 * Lets a picture be moved and scaled behind a fixed view and hands out the visible part as a
 * pixmap. setImage() makes `fitted` from the file, and zoom() scales from that rather than from
 * its own last result, so repeated steps do not add up to a blur. Mouse events arrive through the
 * filter on widgetMain, where a left double click sends the picture or asks for one and the rest
 * goes to drag().
 */
#include "foundation/widgets/widgetImageCut.h"

#include "foundation/gates/SafePicture.h"
#include "foundation/widgets/Form.h"

#include <QMouseEvent>

namespace {

constexpr int minPercent = 10;
constexpr int maxPercent = 200;

// A picture that fits into the view keeps its size; a larger one is scaled to cover the view. For
// a 400x300 view, 1600x900 becomes 533x300.
QSize fittedSize(const QSize& picture, const QSize& view)
{
    if (picture.width() <= view.width() && picture.height() <= view.height())
        return picture;
    // A thin strip would have to grow beyond what a widget can show.
    constexpr QSize largest{8192, 8192};
    const QSize covering = picture.scaled(view, Qt::KeepAspectRatioByExpanding);
    if (covering.boundedTo(largest) == covering)
        return covering;
    // The short side of an extreme strip could round to 0.
    return picture.scaled(largest, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QPoint halfOf(const QSize& size)
{
    return {size.width() / 2, size.height() / 2};
}

} // namespace

widgetImageCut::widgetImageCut(QWidget* parent) : QWidget(parent)
{
    resize(400, 300);
    setStyleSheet("border:none;");
    widgetMain =
        styled(make(this, "widgetMain"), "QWidget#widgetMain{background-color:#ffffff;border:none;}");
    labelImage = make<QLabel>(widgetMain, "labelImage");
    hbox(this, {widgetMain});
    labelImage->adjustSize();
    widgetMain->installEventFilter(this); // the label passes its mouse events on to it
}

void widgetImageCut::setImage(const QString& path)
{
    clearImage();
    source = loadPicture(path);
    if (source.isNull())
        return;
    // The view's size at this moment counts; a later resize does not fit the picture anew.
    fitted =
        source.scaled(fittedSize(source.size(), size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    labelImage->resize(fitted.size());
    labelImage->setPixmap(fitted);
    centerPicture();
}

void widgetImageCut::clearImage()
{
    source = fitted = QPixmap();
    percent = 100;
    labelImage->clear();
    labelImage->adjustSize();
}

void widgetImageCut::zoom(bool shrink)
{
    const QRect old = labelImage->geometry();
    const bool overflows =
        old.left() < 0 && old.top() < 0 && old.right() > width() && old.bottom() > height();
    if (!hasImage() || (shrink && !overflows))
        return;

    percent = qBound(minPercent, percent + (shrink ? -1 : 1), maxPercent);
    // The centre stays put: 533x300 at (-66, 0) in a 400x300 view becomes 538x303 at (-69, -1) at
    // 101 %. It then overflows on all sides and may shrink again.
    const QSize zoomed(fitted.width() * percent / 100, fitted.height() * percent / 100);
    labelImage->setGeometry({old.topLeft() + halfOf(old.size()) - halfOf(zoomed), zoomed});
    labelImage->setPixmap(fitted.scaled(zoomed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void widgetImageCut::sendPoster()
{
    if (hasImage())
        emit signal_PosterSend(widgetMain->grab());
}

// A press on the picture must not travel on to the window, which would be dragged along.
void widgetImageCut::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void widgetImageCut::wheelEvent(QWheelEvent* event)
{
    zoom(event->angleDelta().y() >= 0);
}

bool widgetImageCut::eventFilter(QObject*, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    if (mouse->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        if (hasImage())
            sendPoster();
        else
            emit signal_uploadImg();
    } else if (hasImage()) {
        drag(*mouse);
    }
    return false;
}

void widgetImageCut::drag(const QMouseEvent& mouse)
{
    // Where the picture would lie if it followed the pointer. A move counts only while the view
    // stays covered, so 533x300 in a 400x300 view can slide between x = -133 and x = 0.
    const QRect candidate(mouse.globalPos() - pressOffset, labelImage->size());
    if (mouse.type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        pressed = true;
        pressOffset = mouse.globalPos() - labelImage->pos();
    } else if (mouse.type() == QEvent::MouseMove && pressed && candidate.contains(rect())) {
        labelImage->move(candidate.topLeft());
    } else if (mouse.type() == QEvent::MouseButtonRelease) {
        // The pointer was let go so far away that the picture would have left the view: back to
        // the middle.
        if (pressed && !candidate.intersects(rect().adjusted(-1, -1, 1, 1)))
            centerPicture();
        pressed = false;
        emit signal_MouseButtonRelease();
    }
}

void widgetImageCut::centerPicture()
{
    labelImage->move(halfOf(size()) - halfOf(labelImage->size()));
}
