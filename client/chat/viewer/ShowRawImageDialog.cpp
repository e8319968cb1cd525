/*
 * Shows one picture, found on disk or downloaded; both ways meet in showFile and go on to
 * showPixmap. That keeps the picture, places the holder and the tool strip, and ends in
 * slot_PButtonScale_clicked, which makes the copy the label displays. A turn runs through
 * showPixmap again, so it also resets zoom and position. Wheel and drag change only the label's
 * geometry, within the bounds set by the viewer functions.
 */
#include "chat/viewer/ShowRawImageDialog.h"

#include "chat/viewer/ShowRawImageForm.h"
#include "chat/viewer/ViewerGeometry.h"
#include "clouddisk/ImageFullScreenDialog.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/transfer/DownloadZk.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int MinZoomPercent = 10;
constexpr int MaxZoomPercent = 150;
} // namespace

ShowRawImageDialog::ShowRawImageDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<ShowRawImageForm>(this))
{
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // The button is checkable, so `clicked` carries its new state: true fits the picture, false
    // shows it at its natural size.
    connect(ui->PButtonScale, &QPushButton::clicked, this, &ShowRawImageDialog::slot_PButtonScale_clicked);
    connect(ui->pbReverse, &QPushButton::clicked, this, &ShowRawImageDialog::on_pbReverse_clicked);
    connect(ui->PButtonRotate, &QPushButton::clicked, this, &ShowRawImageDialog::on_PButtonRotate_clicked);
    connect(ui->pbImageZoom, &QPushButton::clicked, this, &ShowRawImageDialog::on_pbImageZoom_clicked);
    ui->labelImage->installEventFilter(this);
}

ShowRawImageDialog::~ShowRawImageDialog()
{
    // The filter reads through `ui`, which is destroyed before the QDialog base, so it is taken
    // off while `ui` still exists.
    ui->labelImage->removeEventFilter(this);
}

void ShowRawImageDialog::loadImage(int roomId, int sendUserId, const QString& fileName)
{
    const QString file = chatFilePath(roomId, sendUserId, fileName);
    if (QFileInfo::exists(file)) {
        showFile(file);
    } else {
        connect(new DownloadZk(roomId, sendUserId, file, this), &DownloadZk::signal_DownloadComplete, this,
                &ShowRawImageDialog::slot_dh_DownloadComplete);
    }
    // Also runs after showFile, so the button ends up checked even for a small picture, whose
    // fitted size is its natural one. While nothing is loaded it only presets the button.
    slot_PButtonScale_clicked(true);
}

void ShowRawImageDialog::slot_dh_DownloadComplete(DownloadZk* dh, bool bl)
{
    if (bl)
        showFile(dh->m_DownloadFileName);
}

void ShowRawImageDialog::showFile(const QString& path)
{
    showPixmap(loadPicture(path));
}

void ShowRawImageDialog::showPixmap(const QPixmap& pm)
{
    if (pm.isNull())
        return;
    // Stored before anything else, because isLargePicture and slot_PButtonScale_clicked below read
    // it.
    m_picture = pm;

    // A 2000x1000 picture gets a 939x599 holder; 2x2 of the area is left over, so the holder
    // stands at (1, 1).
    const QSize size = viewer::holderSize(pm.size());
    const QSize spare = viewer::AreaSize - size;
    const QRect holder(QPoint(spare.width() / 2, spare.height() / 2), size);
    ui->WidgetMain->setGeometry(holder);
    ui->WidgetToolSide->move(viewer::toolStripPosition(holder, isLargePicture()));
    ui->labelImage->setCursor(isLargePicture() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    slot_PButtonScale_clicked(isLargePicture());
}

bool ShowRawImageDialog::isLargePicture() const
{
    return viewer::isLarge(m_picture.size());
}

void ShowRawImageDialog::slot_PButtonScale_clicked(bool bl)
{
    ui->PButtonScale->setChecked(bl);
    if (m_picture.isNull())
        return;

    // 2000x1000 is fitted to 939x469 and placed at (0, 65). At its natural size it is placed at
    // (-530, -200), so the holder shows its middle.
    const QSize size = bl ? viewer::fittedSize(m_picture.size()) : m_picture.size();
    m_fittedPicture = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_zoomPercent = 100;
    ui->labelImage->setPixmap(m_fittedPicture);
    ui->labelImage->setGeometry(viewer::centred(size, m_picture.size()));
}

void ShowRawImageDialog::rotate(int degrees)
{
    // The turned picture replaces the stored one, so turns add up. A turn can change the case:
    // 500x700 is large, 700x500 is not, and then loses zoom and drag.
    showPixmap(m_picture.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
}

void ShowRawImageDialog::on_pbReverse_clicked()
{
    rotate(270);
}

void ShowRawImageDialog::on_PButtonRotate_clicked()
{
    rotate(90);
}

void ShowRawImageDialog::on_pbImageZoom_clicked()
{
    if (m_picture.isNull())
        return;
    ImageFullScreenDialog fullScreen;
    // exec() runs its own event loop, in which this dialog can be closed, for example by
    // slot_SelfLogin. The connection then ends the full-screen view as well, so that exec()
    // returns.
    connect(this, &QDialog::finished, &fullScreen, &QDialog::reject);
    fullScreen.SetImage(m_picture);
    fullScreen.exec();
}

void ShowRawImageDialog::slot_SelfLogin()
{
    reject();
}

void ShowRawImageDialog::wheelEvent(QWheelEvent* event)
{
    if (!isLargePicture())
        return;
    const int step = event->angleDelta().y() < 0 ? -1 : 1;
    m_zoomPercent = std::clamp(m_zoomPercent + step, MinZoomPercent, MaxZoomPercent);

    // The label scales its picture, so zooming is resizing it about its middle.
    const QRect before = ui->labelImage->geometry();
    // Computed from the 100 % size each time, so rounding does not add up over many steps. From
    // 939x469, 99 % gives 930x464, and the corner moves by (4, 2).
    const QSize size = (m_fittedPicture.size() * m_zoomPercent / 100).expandedTo({1, 1});
    const QPoint shift(before.width() / 2 - size.width() / 2, before.height() / 2 - size.height() / 2);
    const QRect zoomed(before.topLeft() + shift, size);
    ui->labelImage->setGeometry({viewer::settled(zoomed, ui->WidgetMain->size()), size});
}

bool ShowRawImageDialog::eventFilter(QObject* watched, QEvent* event)
{
    QLabel* label = ui->labelImage;
    // Casts only when called, which happens after the event's type has been checked.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };

    if (event->type() == QEvent::MouseButtonPress && mouse()->button() == Qt::LeftButton &&
        isLargePicture()) {
        // The offset stays constant during a drag: with the pointer at x 500 and the label at -530
        // it is 1030, so a pointer at 510 puts the label at -520.
        m_dragOffset = mouse()->globalPos() - label->pos();
    } else if (event->type() == QEvent::MouseMove && m_dragOffset) {
        label->move(mouse()->globalPos() - *m_dragOffset);
    } else if (event->type() == QEvent::MouseButtonRelease && m_dragOffset) {
        // While dragging, the picture may leave gaps; they are closed only here, on release.
        const QRect dropped(mouse()->globalPos() - *m_dragOffset, label->size());
        label->move(viewer::settled(dropped, ui->WidgetMain->size()));
        m_dragOffset.reset();
    }
    return QDialog::eventFilter(watched, event);
}
