#pragma once

#include "classroom/media/Medium.h"
#include "sigwire/sigwire.h"

#include <QDialog>
#include <QVector>

/// The half of the classroom window that hears the signalling library.
///
/// The library calls on threads of its own, with buffers that hold only during the call. Each call is copied
/// into values and emitted as a signal, which Qt queues to the GUI thread; a copy that is never delivered
/// dies with its event. Only `video_data` is left to the window, which has a pipeline for frames.
class SignallingDialog : public QDialog, public qv8mcu2ui
{
    Q_OBJECT

public:
    explicit SignallingDialog(QWidget* parent = nullptr);

signals:
    void signal_connect2mcu_state(int state);
    void signal_disconnect_from_mcu();
    void signal_send_logout_ack();

    void signal_user_enter_room(int user_id, int media_type);
    /// Somebody came in after the own user, as opposed to being found in the room.
    void signal_user_arrived(int user_id);
    void signal_user_leave_room(int uid);
    void signal_new_media_coming(int user_id, int media_type);
    void signal_close_media(int user_id, int media_type);

    void signal_ss_start_class(int uid, int scene);
    void signal_start_class_ack(int code);
    void signal_ss_stop_class(int uid);
    void signal_stop_class_ack(int code);
    void signal_get_class_state_ack(int state, int scene);
    void signal_get_classing_user_ack(int code, int uid);

    void signal_ss_set_scene(int scene);
    void signal_set_scene_ack(int code);
    void signal_get_scene_ack(int scene);

    void signal_ss_start_tag(int uid);
    void signal_start_tag_ack(int code);
    void signal_ss_stop_tag(int uid);
    void signal_stop_tag_ack(int code);
    void signal_get_tag_users_ack(int code, const QVector<int>& uids);

    void signal_p2p_msg(int src, const QByteArray& text);
    void signal_p2all_msg(int src, const QByteArray& text);

    /// `media` holds at most as many entries as there are big tiles.
    void signal_ss_set_video_mode(int mode, const QVector<Medium>& media);
    void signal_set_video_mode_ack(int code);
    void signal_get_video_mode_ack(int mode, const QVector<Medium>& media);

private:
    void new_media_coming(const user_media_t* um) override;
    void close_media(const user_media_t* um) override;
    void user_enter_room(const user_media_t* um) override;
    void user_leave_room(unsigned uid) override;
    void disconnect_from_mcu() override;
    void room_user_list(int count, const user_media_t* um) override;
    void connect2mcu_state(int state) override;
    void room_media_list(int count, const user_media_t* um) override;
    void ss_start_class(int uid, int scene) override;
    void start_class_ack(int code) override;
    void ss_stop_class(int uid) override;
    void stop_class_ack(int code) override;
    void get_class_state_ack(int state, int scene) override;
    void ss_start_tag(int uid) override;
    void start_tag_ack(int code) override;
    void ss_stop_tag(unsigned uid) override;
    void stop_tag_ack(int code) override;
    void get_tag_users_ack(int code, int cnt, uint32_t* uids) override;
    void p2p_msg(unsigned src, const char* data, unsigned len) override;
    void p2all_msg(unsigned src, const char* data, unsigned len) override;
    void get_classing_user_ack(int code, int uid) override;
    void ss_set_scene(int scene) override;
    void set_scene_ack(int code) override;
    void get_scene_ack(int scene) override;
    void ss_set_video_mode(int mode, int cnt, user_media_t* um) override;
    void set_video_mode_ack(int code) override;
    void get_video_mode_ack(int mode, int cnt, user_media_t* um) override;
    void send_logout_ack() override;

    // The echo of an own message needs no answer.
    void p2all_msg_ack(unsigned, const char*, unsigned) override {}
};
