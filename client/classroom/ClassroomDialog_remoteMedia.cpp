// What the room offers: people and media that come and go, and the pulling of a video into a tile.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/media/WidgetMedia.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"

#include <QDebug>

namespace {

/// The hand-up control is a student's; the teacher's counts the raised hands in its place.
bool isOwnStudent(int userId)
{
    return userId == session().uiId && !givesClass();
}

} // namespace

// Events about people change the user list, events about media change m_roomMedia, and the tiles
// follow from there. The two meet where a medium is announced before its owner has a row: it waits
// until slot_UserEnterRoomComplete.
void ClassroomDialog::setUpRemoteMedia()
{
    connect(this, &Self::signal_user_enter_room, this, &Self::slot_user_enter_room);
    connect(this, &Self::signal_user_leave_room, this, &Self::slot_user_leave_room);
    connect(this, &Self::signal_new_media_coming, this, &Self::slot_new_media_coming);
    connect(this, &Self::signal_close_media, this, &Self::slot_close_media);
}

// ---- People ----

void ClassroomDialog::slot_user_enter_room(int user_id, int media_type)
{
    qDebug() << "ClassroomDialog::slot_user_enter_room:user_id=" << user_id << ",media_type=" << media_type;
    if (user_id > 0)
        m_userList->user_enter_room(user_id, media_type);
}

// Replays the media that arrived before this user had a row, so it must run once the row exists,
// or they would be put back to wait. removeOne both finds and takes out the key: if only Camera1
// of user 12 is waiting, slot_new_media_coming is called once, for that camera.
void ClassroomDialog::slot_UserEnterRoomComplete(int user_id)
{
    qDebug() << "ClassroomDialog::slot_UserEnterRoomComplete:user_id=" << user_id;
    for (const int type : MediaType::all) {
        if (m_roomMedia.SListMediaWait.removeOne(mediaKey(user_id, type)))
            slot_new_media_coming(user_id, type);
    }
}

void ClassroomDialog::slot_user_leave_room(int uid)
{
    qDebug() << "ClassroomDialog::slot_user_leave_room:uid=" << uid;
    // On -1 the tiles, the media and the speaking right all stay as they are.
    if (m_userList->user_leave_room(uid) == -1)
        return;

    // The library ends the streams of somebody who leaves by itself.
    for (WidgetMedia* tile : m_tiles.all()) {
        if (tile->medium().userId == uid)
            tile->clear();
    }
    // Done before the test below reads m_roomMedia.share, so the choice rests on what the room
    // still offers without this user.
    m_roomMedia.removeUser(uid);

    // During a share the teacher's big area is empty on purpose, and a new mode would displace the share.
    if (givesClass() && showsBigArea() && m_tiles.hasGapInBigArea() && !m_roomMedia.share)
        SendVideoModeChange();
    else
        ChangeLeftMedia();

    // If the speaker has left, the teacher's window gives the right to its own user, so that the
    // room is not left with an absent speaker.
    if (givesClass() && uid == session().roomSpeakerId)
        slot_AuthorizeOperate(session().uiId, true);
}

// ---- Media ----

void ClassroomDialog::slot_new_media_coming(int user_id, int media_type)
{
    qDebug() << "ClassroomDialog::slot_new_media_coming:user_id=" << user_id << ",media_type=" << media_type;
    if (user_id <= 0)
        return;
    const Medium medium{user_id, media_type};
    if (m_tiles.find(medium)) {
        qDebug() << "ClassroomDialog::slot_new_media_coming:该媒体已存在";
        if (m_roomMedia.offers(medium))
            return; // Otherwise the video mode named it before it was announced, and it is yet to be listed.
    }
    WidgetUser* const row = m_userList->FindWidgetUser(user_id);
    // Without a row there is no state to set and no name for a tile, so the medium is kept for
    // slot_UserEnterRoomComplete.
    if (!row)
        return m_roomMedia.addWaiting(medium);

    if (medium.isCamera()) {
        row->SetCameraState(DeviceState::Open);
        m_roomMedia.addCamera(medium, pinnedUsers());
        ChangeLeftMedia();
    } else if (media_type == MediaType::Microphone) {
        // When a student's own microphone opens, the hand-up control changes to pHanduping;
        // slot_close_media brings pHandup back.
        if (isOwnStudent(user_id)) {
            slot_RButtonHandup_Down();
            ui->sWidgetHandup->setCurrentWidget(ui->pHanduping);
        }
        row->SetMicrophoneState(DeviceState::Open);
        SetWidgetMediaAllDisplay();
    } else if (media_type == MediaType::Share) {
        // Has to be set first, since showRoomShare dereferences it.
        m_roomMedia.share = medium;
        showRoomShare();
    }
}

// Must only be called while m_roomMedia.share holds a medium. The teacher's window passes an empty
// list, which leaves the gap in the big area that slot_user_leave_room allows for.
void ClassroomDialog::showRoomShare()
{
    // The teacher has the real thing before his eyes.
    fillBigTiles(givesClass() ? QVector<Medium>{} : QVector<Medium>{*m_roomMedia.share});
}

void ClassroomDialog::slot_close_media(int user_id, int media_type)
{
    qDebug() << "ClassroomDialog::slot_close_media:user_id=" << user_id << ",media_type=" << media_type;
    if (user_id <= 0)
        return;
    const Medium medium{user_id, media_type};
    // Removed before hasCameraOf is asked below, which must count only the cameras that remain.
    m_roomMedia.close(medium);
    WidgetUser* const row = m_userList->FindWidgetUser(user_id);

    if (medium.isCamera()) {
        // A user with two open cameras keeps the Open state when the first one closes and becomes
        // Closed with the second. Unusable is left alone, since it belongs to a device test that
        // DeviceTestEnded finishes.
        if (row && row->m_CameraState != DeviceState::Unusable && !m_roomMedia.hasCameraOf(user_id))
            row->SetCameraState(DeviceState::Closed);
        // The big area is examined here, before endVideo can clear the tile or ask for another
        // layout.
        endVideo(medium, showsBigArea() && m_tiles.shown().big.contains(medium.key()));
    } else if (media_type == MediaType::Microphone) {
        if (isOwnStudent(user_id))
            ui->sWidgetHandup->setCurrentWidget(ui->pHandup);
        if (row && row->m_MicrophoneState != DeviceState::Unusable)
            row->SetMicrophoneState(DeviceState::Closed);
        SetWidgetMediaAllDisplay();
    } else if (media_type == MediaType::Share) {
        // For a share the scene decides, not the tiles, because the teacher's own big area shows
        // none during a share.
        endVideo(medium, m_ClassType == Scene::Teaching);
    }
}

// If the big area has lost its video, the teacher's window asks for a new video mode and leaves
// the stream and tile to the answer. In all other cases the stream is stopped at once and the left
// tiles are arranged anew.
void ClassroomDialog::endVideo(Medium medium, bool heldBigArea)
{
    if (heldBigArea && givesClass())
        return SendVideoModeChange(); // Its answer rebuilds the tiles.
    StopVideoStream(medium.userId, medium.type);
    ChangeLeftMedia();
}

// ---- Pulling ----

void ClassroomDialog::StartWMVideoStream(WidgetMedia* wm, int UserId, int VideoType, bool IfGetAgain)
{
    const WidgetUser* const row = m_userList->FindWidgetUser(UserId);
    if (!row) {
        qDebug() << "ClassroomDialog::StartWMVideoStream:未能找到该用户:UserId=" << UserId;
        return;
    }
    // An occupied tile is refused unless the caller asks to pull again, so one stream cannot
    // silently take the place of another.
    if (!IfGetAgain && !wm->isEmpty()) {
        qDebug() << "ClassroomDialog::StartWMVideoStream:被选择的媒体控件用户ID或媒体类型异常:wm->m_UserId="
                 << wm->medium().userId << ",wm->m_VideoType=" << wm->medium().type;
        return;
    }

    qDebug() << "ClassroomDialog::StartWMVideoStream:wm->objectName()=" << wm->objectName()
             << ",UserId=" << UserId << ",VideoType=" << VideoType << ",IfGetAgain=" << IfGetAgain;
    const user_media_t stream = Medium{UserId, VideoType}.record();
    // A failed pull is only logged. The tile is assigned all the same and counts as occupied, so
    // another attempt for it needs IfGetAgain.
    if (!m_signalling || m_signalling->pull_stream(&stream) != sigwire::Ok)
        qDebug() << "ClassroomDialog::StartWMVideoStream:拉流失败";
    wm->assign({UserId, VideoType}, row->m_UserName);
}

void ClassroomDialog::StopVideoStream(int UserId, int VideoType)
{
    // For a user without a row neither the stream nor the tile is touched, which is why
    // slot_user_leave_room clears the tiles itself.
    if (!m_userList->FindWidgetUser(UserId)) {
        qDebug() << "ClassroomDialog::StopVideoStream:未能找到该用户:UserId=" << UserId;
        return;
    }

    qDebug() << "ClassroomDialog::StopVideoStream:UserId=" << UserId << ",VideoType=" << VideoType;
    const user_media_t stream = Medium{UserId, VideoType}.record();
    // Even without a signalling client the tile below is still cleared.
    if (m_signalling)
        m_signalling->stop_stream(&stream);
    if (WidgetMedia* const tile = FindWidgetMedia(UserId, VideoType))
        tile->clear();
}
