/*
 * Keeps the room's lists of media keys free of repeats and in display order. A camera's place is
 * found from the keys that should stand before it, so cameras may open in any order among the
 * pinned ones.
 */
#include "classroom/media/RoomMedia.h"

namespace {

/// The position behind the last of `predecessors` that `keys` holds, or `fallback` when it holds none.
int positionBehind(const QStringList& keys, const QStringList& predecessors, int fallback)
{
    // Searches from the nearest predecessor backwards, since the nearer ones may not be open.
    for (auto predecessor = predecessors.crbegin(); predecessor != predecessors.crend(); ++predecessor) {
        if (const int position = keys.indexOf(*predecessor); position >= 0)
            return position + 1;
    }
    return fallback;
}

} // namespace

QStringList PinnedUsers::cameraKeys() const
{
    QStringList keys{mediaKey(teacherId, MediaType::Camera1), mediaKey(teacherId, MediaType::Camera2)};
    // When the own user gives the class, the two ids are equal and the keys would otherwise appear
    // twice.
    if (ownId != teacherId)
        keys << mediaKey(ownId, MediaType::Camera1) << mediaKey(ownId, MediaType::Camera2);
    return keys;
}

void RoomMedia::addCamera(Medium camera, PinnedUsers pinned)
{
    const QString key = camera.key();
    if (SListVideoHave.contains(key))
        return;

    int position = SListVideoHave.size();
    if (pinned.contains(camera.userId)) {
        const QStringList order = pinned.cameraKeys();
        // If only the teacher's first camera is listed, at 0, the own first camera goes to 1. With
        // no predecessor open, the camera goes to the front.
        position = positionBehind(SListVideoHave, order.mid(0, order.indexOf(key)), 0);
    } else if (camera.type == MediaType::Camera2) {
        position = positionBehind(SListVideoHave, {mediaKey(camera.userId, MediaType::Camera1)}, position);
    }
    SListVideoHave.insert(position, key);
}

void RoomMedia::addWaiting(Medium medium)
{
    if (!SListMediaWait.contains(medium.key()))
        SListMediaWait.append(medium.key());
}

void RoomMedia::close(Medium medium)
{
    const QString key = medium.key();
    SListVideoHave.removeOne(key);
    SListVideoRight.removeOne(key);
    SListMediaWait.removeOne(key);
    if (share == medium)
        share.reset();
}

void RoomMedia::removeUser(int userId)
{
    // Going through close also clears the user's waiting media and a share of theirs.
    for (const int type : MediaType::all)
        close({userId, type});
}

bool RoomMedia::offers(Medium video) const
{
    return share == video || SListVideoHave.contains(video.key());
}

bool RoomMedia::hasCameraOf(int userId) const
{
    return offers({userId, MediaType::Camera1}) || offers({userId, MediaType::Camera2});
}
