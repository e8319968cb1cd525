/*
 * Turns the signalling library's callbacks into Qt signals that carry plain values. Arrays and
 * text pass through the copy helpers first, and unsigned user ids become int. Most callbacks map
 * to one signal, but the room lists are unrolled into one signal per user or medium, so listeners
 * handle people already present like those who come later. The constructor registers the list
 * types that queued signals need.
 */
#include "classroom/SignallingDialog.h"

#include <algorithm>

namespace {

/// The text up to its first zero byte.
QByteArray copyText(const char* data, unsigned len)
{
    // qstrnlen stops at the zero byte or at `len`, so text without a terminator is not overrun:
    // the six bytes "abc\0xy" give "abc". QByteArray makes its own copy.
    return QByteArray(data, int(qstrnlen(data, len)));
}

QVector<int> copyIds(int count, const uint32_t* uids)
{
    QVector<int> ids;
    // A null array or a count of 0 or less gives an empty list.
    for (int i = 0; uids && i < count; ++i)
        ids.append(int(uids[i]));
    return ids;
}

QVector<Medium> copyVideoMode(int count, const user_media_t* um)
{
    QVector<Medium> media;
    // The cap keeps the promise made at the signal: with more entries than maxVideoModeSize, the
    // first ones are kept and the rest dropped.
    for (int i = 0; um && i < std::min(count, sigwire::maxVideoModeSize); ++i)
        media.append({int(um[i].uid), um[i].media});
    return media;
}

} // namespace

SignallingDialog::SignallingDialog(QWidget* parent) : QDialog(parent)
{
    // A queued signal stores its arguments by meta type, and Qt cannot queue a type it does not
    // know. So this has to happen before the first callback.
    qRegisterMetaType<QVector<int>>();
    qRegisterMetaType<QVector<Medium>>();
}

void SignallingDialog::new_media_coming(const user_media_t* um)
{
    emit signal_new_media_coming(int(um->uid), um->media);
}

void SignallingDialog::close_media(const user_media_t* um)
{
    emit signal_close_media(int(um->uid), um->media);
}

void SignallingDialog::user_enter_room(const user_media_t* um)
{
    emit signal_user_enter_room(int(um->uid), um->media);
    // Sent second, so a listener to both has already handled the entry when it hears of the
    // arrival.
    emit signal_user_arrived(int(um->uid));
}

void SignallingDialog::room_user_list(int count, const user_media_t* um)
{
    // No signal_user_arrived here, as these users were in the room already.
    for (int i = 0; um && i < count; ++i)
        emit signal_user_enter_room(int(um[i].uid), um[i].media);
}

void SignallingDialog::room_media_list(int count, const user_media_t* um)
{
    for (int i = 0; um && i < count; ++i) {
        for (int type : MediaType::all) {
            // `media` is a bit mask. A user with two of the listed types causes two signals, each
            // with a single type and not the mask.
            if (um[i].media & type)
                emit signal_new_media_coming(int(um[i].uid), type);
        }
    }
}

void SignallingDialog::user_leave_room(unsigned uid)
{
    emit signal_user_leave_room(int(uid));
}

void SignallingDialog::disconnect_from_mcu()
{
    emit signal_disconnect_from_mcu();
}

void SignallingDialog::connect2mcu_state(int state)
{
    emit signal_connect2mcu_state(state);
}

void SignallingDialog::ss_start_class(int uid, int scene)
{
    emit signal_ss_start_class(uid, scene);
}

void SignallingDialog::start_class_ack(int code)
{
    emit signal_start_class_ack(code);
}

void SignallingDialog::ss_stop_class(int uid)
{
    emit signal_ss_stop_class(uid);
}

void SignallingDialog::stop_class_ack(int code)
{
    emit signal_stop_class_ack(code);
}

void SignallingDialog::get_class_state_ack(int state, int scene)
{
    emit signal_get_class_state_ack(state, scene);
}

void SignallingDialog::ss_start_tag(int uid)
{
    emit signal_ss_start_tag(uid);
}

void SignallingDialog::start_tag_ack(int code)
{
    emit signal_start_tag_ack(code);
}

void SignallingDialog::ss_stop_tag(unsigned uid)
{
    // The library passes this id unsigned but the one for starting as int; both signals carry int,
    // so they compare directly.
    emit signal_ss_stop_tag(int(uid));
}

void SignallingDialog::stop_tag_ack(int code)
{
    emit signal_stop_tag_ack(code);
}

void SignallingDialog::get_tag_users_ack(int code, int cnt, uint32_t* uids)
{
    emit signal_get_tag_users_ack(code, copyIds(cnt, uids));
}

void SignallingDialog::p2p_msg(unsigned src, const char* data, unsigned len)
{
    emit signal_p2p_msg(int(src), copyText(data, len));
}

void SignallingDialog::p2all_msg(unsigned src, const char* data, unsigned len)
{
    emit signal_p2all_msg(int(src), copyText(data, len));
}

void SignallingDialog::get_classing_user_ack(int code, int uid)
{
    emit signal_get_classing_user_ack(code, uid);
}

void SignallingDialog::ss_set_scene(int scene)
{
    // Goes on as the protocol's number. sceneFromNumber turns 1 and 2 into a Scene and gives
    // nothing for other numbers.
    emit signal_ss_set_scene(scene);
}

void SignallingDialog::set_scene_ack(int code)
{
    emit signal_set_scene_ack(code);
}

void SignallingDialog::get_scene_ack(int scene)
{
    emit signal_get_scene_ack(scene);
}

void SignallingDialog::ss_set_video_mode(int mode, int cnt, user_media_t* um)
{
    emit signal_ss_set_video_mode(mode, copyVideoMode(cnt, um));
}

void SignallingDialog::set_video_mode_ack(int code)
{
    emit signal_set_video_mode_ack(code);
}

void SignallingDialog::get_video_mode_ack(int mode, int cnt, user_media_t* um)
{
    emit signal_get_video_mode_ack(mode, copyVideoMode(cnt, um));
}

void SignallingDialog::send_logout_ack()
{
    emit signal_send_logout_ack();
}
