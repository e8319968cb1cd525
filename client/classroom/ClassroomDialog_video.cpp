// Video tiles, the media of the room and their frames.

#include "classroom/ClassroomDialog.h"

#include "classroom/participants/DialogUserList.h"

void ClassroomDialog::setUpVideo()
{
    connect(this, &SignallingDialog::signal_user_enter_room, this, &ClassroomDialog::slot_user_enter_room);
    connect(this, &SignallingDialog::signal_user_leave_room, this, &ClassroomDialog::slot_user_leave_room);
}

void ClassroomDialog::slot_user_enter_room(int user_id, int media_type)
{
    if (user_id > 0)
        m_userList->user_enter_room(user_id, media_type);
}

void ClassroomDialog::slot_user_leave_room(int uid)
{
    m_userList->user_leave_room(uid);
}

QList<int> ClassroomDialog::bigAreaUsers() const
{
    return {};
}

bool ClassroomDialog::isCameraOpen(int, int) const
{
    return false;
}

void ClassroomDialog::slot_UserEnterRoomComplete(int) {}

void ClassroomDialog::slot_GetUserInfoComplete(int) {}

void ClassroomDialog::SetUserAuthorize(int, bool) {}

void ClassroomDialog::video_data(int, int, const uint8_t*, uint32_t, int) {}

void ClassroomDialog::stopDisplayWorker() {}

void ClassroomDialog::stopStreamWorker() {}

void ClassroomDialog::createSideTiles() {}

void ClassroomDialog::ChangeLeftMedia() {}

void ClassroomDialog::SetWidgetMediaAllDisplay() {}

void ClassroomDialog::SetMediaRightDisplay() {}

void ClassroomDialog::InitAllMediaStatus() {}

void ClassroomDialog::stopBigTiles() {}

void ClassroomDialog::showFirstBigTileOnly() {}

void ClassroomDialog::resetSidePanelMarkers() {}

void ClassroomDialog::setSidePanelButton(bool) {}

void ClassroomDialog::showHandOnTiles(int, bool) {}

void ClassroomDialog::showTrophiesOnTiles(int, int) {}
