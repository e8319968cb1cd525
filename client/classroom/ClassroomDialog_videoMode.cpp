// The big-video area. The teacher asks the signalling library for a video mode by dragging and
// double-clicking; nobody's tiles change, not even the teacher's, before the library has answered.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/media/WidgetMedia.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"

#include <QDebug>
#include <QMouseEvent>

#include <utility>

void ClassroomDialog::setUpVideoMode()
{
    connect(this, &Self::signal_ss_set_video_mode, this, &Self::slot_ss_set_video_mode);
    connect(this, &Self::signal_get_video_mode_ack, this, &Self::slot_get_video_mode_ack);
    connect(this, &Self::signal_set_video_mode_ack, this, &Self::slot_set_video_mode_ack);
}

bool ClassroomDialog::showsBigArea() const
{
    return ui->SWidget->currentWidget() == ui->SWPageTeaching;
}

QList<int> ClassroomDialog::bigAreaUsers() const
{
    QList<int> users;
    for (const QString& key : m_tiles.shown().big)
        users.append(Medium::fromKey(key).userId);
    return users;
}

// ---- The big tiles ----

void ClassroomDialog::SetMediaRightDisplay()
{
    setCentreWidth();
    qDebug() << "ClassroomDialog::SetMediaRightDisplay:ui->SWPageTeaching->rect()="
             << ui->SWPageTeaching->rect();
    const QList<WidgetMedia*> tiles = m_tiles.visibleBig();
    const QVector<QRect> places = bigTileRects(ui->SWidget->size(), tiles.size());
    for (int i = 0; i < places.size(); ++i)
        tiles.at(i)->setGeometry(places.at(i));
}

void ClassroomDialog::showFirstBigTileOnly()
{
    for (WidgetMedia* tile : qAsConst(m_tiles.big))
        tile->setVisible(tile == m_tiles.big.first());
}

void ClassroomDialog::emptyBigTiles()
{
    for (auto tile = m_tiles.big.crbegin(); tile != m_tiles.big.crend(); ++tile) {
        if (!(*tile)->isEmpty())
            StopVideoStream((*tile)->medium().userId, (*tile)->medium().type);
    }
    showFirstBigTileOnly();
}

void ClassroomDialog::stopBigTiles()
{
    emptyBigTiles();
    m_roomMedia.SListVideoRight.clear();
}

void ClassroomDialog::fillBigTiles(const QVector<Medium>& media)
{
    emptyBigTiles();
    for (int i = 0; i < qMin(media.size(), bigTileCount); ++i) {
        const Medium medium = media.at(i);
        if (m_tiles.find(medium))
            StopVideoStream(medium.userId, medium.type); // It leaves the side list.
        m_tiles.big.at(i)->show();
        StartWMVideoStream(m_tiles.big.at(i), medium.userId, medium.type);
    }
    SetMediaRightDisplay();
    ChangeLeftMedia();
}

// ---- The exchange with the signalling library ----

bool ClassroomDialog::requestVideoMode(const QVector<Medium>& media)
{
    std::vector<user_media_t> records;
    for (const Medium& medium : media)
        records.push_back(medium.record());
    const int count = media.size();
    return m_signalling && count <= bigTileCount &&
           m_signalling->set_video_mode(count, count, count > 0 ? records.data() : nullptr) == sigwire::Ok;
}

void ClassroomDialog::SendVideoModeChange()
{
    qDebug() << "ClassroomDialog::SendVideoModeChange:m_ClassType=" << int(m_ClassType)
             << ",SListVideoRight=" << m_roomMedia.SListVideoRight;
    if (m_ClassType != Scene::Teaching)
        return;

    if (requestVideoMode(mediaFromKeys(m_roomMedia.SListVideoRight))) {
        m_videoModeRequest.m_IfVideoModeFree = false;
    } else {
        qDebug() << "ClassroomDialog::SendVideoModeChange:设置大视频区域发生变化失败";
        m_roomMedia.SListVideoRight = m_tiles.shown().big;
    }
}

void ClassroomDialog::slot_ss_set_video_mode(int, const QVector<Medium>& media)
{
    qDebug() << "ClassroomDialog::slot_ss_set_video_mode:cnt=" << media.size();
    applyVideoMode(media);
}

void ClassroomDialog::slot_get_video_mode_ack(int, const QVector<Medium>& media)
{
    qDebug() << "ClassroomDialog::slot_get_video_mode_ack:cnt=" << media.size();
    applyVideoMode(media);
    if (givesClass())
        m_roomMedia.SListVideoRight = m_tiles.shown().big;
}

void ClassroomDialog::applyVideoMode(const QVector<Medium>& media)
{
    ui->SWidget->setCurrentWidget(ui->SWPageTeaching);
    // The teacher empties the mode to make room for a share; a late joiner hears of the two in any order.
    if (media.isEmpty() && m_roomMedia.share)
        showRoomShare();
    else
        fillBigTiles(media);
}

void ClassroomDialog::slot_set_video_mode_ack(int code)
{
    qDebug() << "ClassroomDialog::slot_set_video_mode_ack:code=" << code;
    const QString zoomed = std::exchange(m_videoModeRequest, {}).m_ZoomMedia;
    if (!isClassRunning())
        return; // It ended while the answer was on its way.
    if (m_mediaShare.isOn()) {
        qDebug() << "ClassroomDialog::slot_set_video_mode_ack:共享媒体文件中";
        return;
    }
    if (m_sharingBar)
        return; // This answers the emptying of the big area, whose videos come back when the share ends.
    if (code != sigwire::Ok) {
        m_signalling->get_video_mode();
        return;
    }

    const QStringList mode = zoomed.isEmpty() ? m_roomMedia.SListVideoRight : QStringList{zoomed};
    QList<int> leavers = bigAreaUsers();
    ui->SWidget->setCurrentWidget(ui->SWPageTeaching);
    fillBigTiles(mediaFromKeys(mode));

    // Whoever leaves the big area loses the microphone that came with it.
    for (const int userId : bigAreaUsers())
        leavers.removeAll(userId);
    muteStudents(leavers);
}

// ---- Dragging ----

WidgetMedia* ClassroomDialog::WidgetMediaAt(int x, int y) const
{
    return m_tiles.at({x, y});
}

QWidget* ClassroomDialog::WidgetMediaAllAt(int x, int y) const
{
    return coversScreenPoint(*ui->WidgetMediaAll, {x, y}) ? ui->WidgetMediaAll : nullptr;
}

bool ClassroomDialog::dragsTiles(const QMouseEvent& event) const
{
    return event.button() == Qt::LeftButton && showsBigArea() && givesClass();
}

void ClassroomDialog::mousePressEvent(QMouseEvent* event)
{
    if (!dragsTiles(*event) || !m_videoModeRequest.m_IfVideoModeFree)
        return;
    m_WidgetMediaDrag = WidgetMediaAt(event->globalX(), event->globalY());
    if (m_WidgetMediaDrag) {
        qDebug() << "ClassroomDialog::mousePressEvent:m_WidgetMediaDrag->objectName()="
                 << m_WidgetMediaDrag->objectName();
    }
}

void ClassroomDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragsTiles(*event))
        return;
    if (WidgetMedia* const wm = WidgetMediaAt(event->globalX(), event->globalY())) {
        qDebug() << "ClassroomDialog::mouseReleaseEvent:wm->objectName()=" << wm->objectName();
        DisposeWidgetMediaDrag(wm);
    } else if (WidgetMediaAllAt(event->globalX(), event->globalY())) {
        qDebug() << "ClassroomDialog::mouseReleaseEvent:视频被拖拽的最终落点为整个小视频区域";
        DisposeWidgetDrag();
    }
    m_WidgetMediaDrag = nullptr;
}

WidgetMedia* ClassroomDialog::takeDraggedTile()
{
    WidgetMedia* const tile = std::exchange(m_WidgetMediaDrag, nullptr);
    const bool carriesMedium = tile && !tile->isHidden() && !tile->isEmpty();
    return carriesMedium && m_ClassType == Scene::Teaching ? tile : nullptr;
}

void ClassroomDialog::DisposeWidgetDrag()
{
    const WidgetMedia* const dragged = takeDraggedTile();
    if (!dragged || dragged->isSideTile())
        return;
    qDebug() << "ClassroomDialog::DisposeWidgetDrag:right to left:m_WidgetMediaDrag->objectName()="
             << dragged->objectName();
    moveOutOfBigArea(dragged->medium());
}

void ClassroomDialog::DisposeWidgetMediaDrag(WidgetMedia* wm)
{
    const WidgetMedia* const dragged = takeDraggedTile();
    if (!dragged || dragged->isSideTile() == wm->isSideTile())
        return;
    qDebug()
        << (wm->isSideTile()
                ? "ClassroomDialog::DisposeWidgetMediaDrag:right to left：m_WidgetMediaDrag->objectName()="
                : "ClassroomDialog::DisposeWidgetMediaDrag:left to right：m_WidgetMediaDrag->objectName()=")
        << dragged->objectName() << "，wm->objectName()=" << wm->objectName();
    if (wm->isSideTile())
        moveOutOfBigArea(dragged->medium());
    else
        moveIntoBigArea(dragged->medium(), m_tiles.big.indexOf(wm));
}

void ClassroomDialog::moveOutOfBigArea(Medium medium)
{
    m_roomMedia.SListVideoRight = m_tiles.shown().big;
    m_roomMedia.SListVideoRight.removeOne(medium.key());
    SendVideoModeChange();
}

void ClassroomDialog::moveIntoBigArea(Medium medium, int targetTile)
{
    const QString teacherCamera = mediaKey(session().roomTeacherId, MediaType::Camera1);
    const auto mode = dropIntoBigArea(m_tiles.bigTileKeys(), targetTile, medium.key(), teacherCamera);
    if (!mode)
        return showNotice("四分屏必需有老师！");
    m_roomMedia.SListVideoRight = *mode;
    SendVideoModeChange();
}

// ---- Zooming ----

void ClassroomDialog::slot_wm_mouseDoubleClick(WidgetMedia* wm)
{
    qDebug() << "ClassroomDialog::slot_wm_mouseDoubleClick:wm->objectName()=" << wm->objectName();
    // A zoom that awaits its answer is kept: forgetting it would leave the room zoomed and the teacher not.
    if (!m_videoModeRequest.m_IfVideoModeFree)
        return;
    if (m_ClassType != Scene::Teaching || m_roomMedia.SListVideoRight.size() < 2)
        return;

    const bool isZoomed = m_tiles.visibleBig().size() == 1;
    if (isZoomed)
        SendVideoModeChange();
    else if (requestVideoMode({wm->medium()}))
        m_videoModeRequest = {false, wm->medium().key()};
    else
        qDebug() << "ClassroomDialog::slot_wm_mouseDoubleClick:"
                    "双击放大多个大视频中的某个在设置大视频区域变化时失败";
}
