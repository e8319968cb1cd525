// Opening and closing participants' microphones and cameras. These are requests: rows and tiles change when
// the library reports the medium.

#include "classroom/ClassroomDialog.h"

#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"

#include <QDebug>

namespace {

// Counts microphones that are open or about to be. At this limit slot_AudioInOpen refuses a
// further user, while slot_OperateAudioForRight closes one to make room.
constexpr int mostOpenMicrophones = 4;

// Only the microphone is told apart; every other medium type gets the camera's text.
const char* failureText(const MediaRequest& request)
{
    const bool opens = request.action == MediaRequest::Open;
    if (request.medium.type == MediaType::Microphone) {
        return opens ? "ClassroomDialog::slot_AudioInOpen:打开用户麦克风失败"
                     : "ClassroomDialog::slot_AudioInClose:关闭用户麦克风失败";
    }
    return opens ? "ClassroomDialog::slot_VideoOpen:打开用户摄像头失败"
                 : "ClassroomDialog::slot_VideoClose:关闭用户摄像头失败";
}

} // namespace

// The slots below do not call the library themselves. They hand their requests to m_mediaRequests,
// and sendMediaRequest runs when its due signal names one.
void ClassroomDialog::setUpMediaRequests()
{
    connect(&m_mediaRequests, &RequestPacer::due, this, &Self::sendMediaRequest);
}

// Common gate of the four slots that open or close a medium: the class must be running, the user
// listed and this window not leaving. The first two refusals are logged under the caller's name,
// the last one is silent.
bool ClassroomDialog::canRequestMedia(const char* origin, int userId) const
{
    if (!isClassRunning()) {
        qDebug().nospace() << origin << ":停课中";
        return false;
    }
    if (!m_userList->FindWidgetUser(userId)) {
        qDebug().nospace() << origin << ":用户不存在";
        return false;
    }
    return !m_departure.isLeaving();
}

void ClassroomDialog::sendMediaRequest(const MediaRequest& request)
{
    const user_media_t medium = request.medium.record();
    const int result = request.action == MediaRequest::Open ? m_signalling->open_media(&medium)
                                                            : m_signalling->close_media(&medium);
    // Logging is enough: no row or tile was changed in advance, so there is nothing to take back.
    if (result != sigwire::Ok)
        qDebug() << failureText(request);
}

// The open microphones as they will be once the waiting requests are carried out. Counting only
// those open now would let quick clicks pass the limit: with three open and a fourth requested,
// this already gives four.
QList<int> ClassroomDialog::expectedMicrophones() const
{
    return m_mediaRequests.microphonesAfterwards(m_userList->openMicrophones());
}

void ClassroomDialog::slot_AudioInOpen(int UserId)
{
    qDebug() << "ClassroomDialog::slot_AudioInOpen:UserId=" << UserId;
    if (!canRequestMedia("ClassroomDialog::slot_AudioInOpen", UserId))
        return;

    const QList<int> open = expectedMicrophones();
    // A user who is already counted may pass at the limit. With users 1 to 4 open, a request for 2
    // goes through and one for 5 is refused.
    if (open.size() >= mostOpenMicrophones && !open.contains(UserId))
        return showNotice("限4人语音互动！");
    m_mediaRequests.request({MediaRequest::Open, {UserId, MediaType::Microphone}});
}

void ClassroomDialog::slot_AudioInClose(int UserId)
{
    qDebug() << "ClassroomDialog::slot_AudioInClose:UserId=" << UserId;
    // A recording needs one voice.
    if (IsPageRecording() && expectedMicrophones() == QList<int>{UserId}) {
        // The request is refused either way; only the notice is left out when it concerns the
        // user's own microphone.
        if (UserId != session().uiId)
            showNotice("录播中，至少保留一路语音！");
        return;
    }
    if (canRequestMedia("ClassroomDialog::slot_AudioInClose", UserId))
        m_mediaRequests.request({MediaRequest::Close, {UserId, MediaType::Microphone}});
}

void ClassroomDialog::slot_VideoOpen(int UserId, int VideoType)
{
    qDebug().nospace() << "ClassroomDialog::slot_VideoOpen:UserId=" << UserId << ",VideoType=" << VideoType;
    if (canRequestMedia("ClassroomDialog::slot_VideoOpen", UserId))
        m_mediaRequests.request({MediaRequest::Open, {UserId, VideoType}});
}

void ClassroomDialog::slot_VideoClose(int UserId, int VideoType)
{
    qDebug().nospace() << "ClassroomDialog::slot_VideoClose:UserId=" << UserId << ",VideoType=" << VideoType;
    if (canRequestMedia("ClassroomDialog::slot_VideoClose", UserId))
        m_mediaRequests.request({MediaRequest::Close, {UserId, VideoType}});
}

// Each call makes its own checks, so during a recording the cameras may close while the microphone
// stays open as the last voice.
void ClassroomDialog::closeAllMediaOf(int userId)
{
    slot_VideoClose(userId, MediaType::Camera2);
    slot_VideoClose(userId, MediaType::Camera1);
    slot_AudioInClose(userId);
}

void ClassroomDialog::muteStudents(const QList<int>& users)
{
    // The window may be gone after a call of slot_AudioInClose, so the pointer is tested before
    // each further use in the loop.
    const QPointer<ClassroomDialog> alive(this);
    for (const int userId : m_userList->openMicrophones()) {
        // The room's teacher keeps the microphone even if listed in users.
        if (alive && users.contains(userId) && userId != session().roomTeacherId)
            slot_AudioInClose(userId);
    }
}

/// Whoever is in the big area is to be heard. Takes one step a second: it opens one such microphone, or
/// closes another to make room for it.
void ClassroomDialog::slot_OperateAudioForRight()
{
    // Waiting requests are included, so a microphone asked for in an earlier step is skipped and
    // not requested again.
    const QList<int> open = expectedMicrophones();
    for (int userId : bigAreaUsers()) {
        const WidgetUser* row = m_userList->FindWidgetUser(userId);
        // Only a Closed microphone is opened; one that is Unusable is passed over, so it does not
        // hold up the users after it.
        if (!row || row->m_MicrophoneState != DeviceState::Closed || open.contains(userId))
            continue;

        // With three expected open, the user's microphone is requested at once. With four, this
        // step closes the candidate, and the next one finds three and opens. Without a candidate
        // nothing happens.
        if (open.size() < mostOpenMicrophones)
            slot_AudioInOpen(userId);
        else if (const int candidate = m_userList->GetAudioCloseCandidate(); candidate != nobody)
            slot_AudioInClose(candidate);
        // The first user found uses up the step, even if no microphone could be closed for him.
        return;
    }
}

void ClassroomDialog::slot_PButtonMTSAOC_clicked(int UserId, bool bl)
{
    qDebug().nospace() << "ClassroomDialog::slot_PButtonMTSAOC_clicked:UserId=" << UserId << ",bl=" << bl;
    if (bl)
        slot_AudioInOpen(UserId);
    else
        slot_AudioInClose(UserId);
}

void ClassroomDialog::slot_PButtonMTSVOC_clicked(int UserId, bool bl)
{
    qDebug().nospace() << "ClassroomDialog::slot_PButtonMTSVOC_clicked:UserId=" << UserId << ",bl=" << bl;
    // One button stands for both cameras, so a click makes a separate request for each.
    for (int camera : {MediaType::Camera1, MediaType::Camera2}) {
        if (bl)
            slot_VideoOpen(UserId, camera);
        else
            slot_VideoClose(UserId, camera);
    }
}
