/*
 * Turns one event packet into the matching call on the observer. The packet's numbers serve either
 * as plain arguments or, taken two by two, as records of a user and a media value, and its payload
 * serves as the text of messages. Everything happens within the call, on the caller's thread, and
 * no state is kept between events.
 */
#include "sigwire/Events.h"

#include "wirekit/ClassProtocol.h"

using wirekit::classroom::Event;

namespace sigwire {
namespace {

QVector<user_media_t> toRecords(const QVector<qint32>& pairs)
{
    QVector<user_media_t> records;
    // A last number without a partner is dropped: 7, 1, 9 gives the single record {7, 1}.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        records.append({uint32_t(pairs[i]), pairs[i + 1]});
    return records;
}

} // namespace

void tellObserver(qv8mcu2ui& observer, const wirekit::Packet& event)
{
    const QVector<qint32>& n = event.numbers;
    const QByteArray& text = event.payload;
    // These records end with this function, so the pointers handed out below are valid only during
    // the observer's call.
    QVector<user_media_t> records = toRecords(n);

    // Each case returns, which takes the place of a break. A type that has no case leads to no
    // call.
    switch (Event(event.type)) {
    case Event::Entered:
        // The one event that makes two calls: the observer hears of the connection before it gets
        // the class state.
        observer.connect2mcu_state(Connected);
        return observer.get_class_state_ack(n[1], n[2]);
    case Event::UserList:
        return observer.room_user_list(records.size(), records.data());
    case Event::MediaList:
        return observer.room_media_list(records.size(), records.data());
    case Event::UserEntered:
        // Goes without a count, unlike the lists above: the pointer is to the first record.
        return observer.user_enter_room(records.data());
    case Event::UserLeft:
        return observer.user_leave_room(n[0]);
    case Event::MediaOpened:
        return observer.new_media_coming(records.data());
    case Event::MediaClosed:
        return observer.close_media(records.data());
    case Event::ClassStarted:
        return observer.ss_start_class(n[0], n[1]);
    case Event::StartClassAck:
        return observer.start_class_ack(n[0]);
    case Event::ClassStopped:
        return observer.ss_stop_class(n[0]);
    case Event::StopClassAck:
        return observer.stop_class_ack(n[0]);
    case Event::TagStarted:
        return observer.ss_start_tag(n[0]);
    case Event::StartTagAck:
        return observer.start_tag_ack(n[0]);
    case Event::TagStopped:
        return observer.ss_stop_tag(n[0]);
    case Event::StopTagAck:
        return observer.stop_tag_ack(n[0]);
    case Event::TagHolder: {
        // A holder of 0 means nobody, and is told as a count of 0. A holder of 42 gives a count of
        // 1 and a pointer to 42. The variable gives the call an address to point to.
        uint32_t holder = n[0];
        return observer.get_tag_users_ack(Ok, holder == 0 ? 0 : 1, &holder);
    }
    case Event::SentTo:
        return observer.p2p_msg(n[0], text.constData(), text.size());
    case Event::SentAll:
        return observer.p2all_msg(n[0], text.constData(), text.size());
    case Event::SendAllAck:
        return observer.p2all_msg_ack(n[0], text.constData(), text.size());
    case Event::Giver:
        return observer.get_classing_user_ack(n[0], n[1]);
    case Event::SceneSet:
        return observer.ss_set_scene(n[0]);
    case Event::SetSceneAck:
        return observer.set_scene_ack(n[0]);
    case Event::Scene:
        return observer.get_scene_ack(n[0]);
    case Event::VideoModeSet:
        // The number of records goes into both counts: four numbers make two records, and so 2 and
        // 2.
        return observer.ss_set_video_mode(records.size(), records.size(), records.data());
    case Event::SetVideoModeAck:
        return observer.set_video_mode_ack(n[0]);
    case Event::VideoMode:
        return observer.get_video_mode_ack(records.size(), records.size(), records.data());
    case Event::LogoutAck:
        // Reads nothing from the packet, so its numbers and payload may be empty.
        return observer.send_logout_ack();
    }
}

} // namespace sigwire
