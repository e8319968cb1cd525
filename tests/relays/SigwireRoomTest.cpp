/*
 * Sends class requests from several users and compares the lines that their clients then report,
 * in exact order. A medium is written user:device, the device being 1 for a first camera, 2 for a
 * microphone, 4 for a share and 8 for a second camera. Requests of different users travel on
 * separate connections, so a test takes the first user's lines before the next one asks for
 * something that depends on them. Raw clients and a raw server stand in where a packet is needed
 * that the library would not send.
 */
#include "SigwireTest.h"
#include "wirekit/ClassProtocol.h"

using namespace sigwire;
using namespace wirekit;
using wirekit::classroom::Event;
using wirekit::classroom::Request;

using SigwireRoom = SigwireTest;

TEST_F(SigwireRoom, TextsGoToOneUserOrToTheOthers)
{
    // The stranger has ann's user id but is in another room, so a text to user 2 must be delivered
    // by room as well.
    const auto stranger = enter(2, otherRoom);
    EXPECT_EQ(stranger->takeAll(),
              "connect2mcu_state 1 | get_class_state_ack 0 1 | room_user_list | room_media_list");

    // The length counts bytes: the two characters take three each in UTF-8, so 6 cuts off the
    // rest. User 99 is not in the room, and the text to him is lost without any answer.
    teacher->p2p(2, "你好, and more", 6);
    teacher->p2p(99, "lost", 4);
    teacher->p2all("all", 3);
    EXPECT_EQ(teacher.takeAll(), "p2all_msg_ack 1 all");
    EXPECT_EQ(ann.takeAll(), "p2p_msg 1 你好 | p2all_msg 1 all");
    EXPECT_EQ(bob.takeAll(), "p2all_msg 1 all");
    EXPECT_EQ(stranger->takeAll(), "");
}

TEST_F(SigwireRoom, AClassStartsAndTheRightIsHandedOver)
{
    teacher->get_classing_user();
    teacher->start_class(Tutoring);
    teacher->start_tag();
    teacher->stop_tag(1);
    EXPECT_EQ(teacher.takeAll(),
              "get_classing_user_ack 1 0 | start_class_ack 0 | start_tag_ack 0 | stop_tag_ack 0");

    // The teacher has given the right back by now, which is why ann gets it with 0.
    ann->get_classing_user();
    ann->start_tag();
    EXPECT_EQ(
        ann.takeAll(),
        "ss_start_class 1 1 | ss_start_tag 1 | ss_stop_tag 1 | get_classing_user_ack 0 1 | start_tag_ack 0");

    // Ann still holds the right. The teacher, who started the class, takes it from her without her
    // giving it back, and she hears her own stop before his start.
    teacher->start_tag();
    teacher->set_scene(Teaching);
    EXPECT_EQ(teacher.takeAll(), "ss_start_tag 2 | start_tag_ack 0 | set_scene_ack 0");
    EXPECT_EQ(ann.takeAll(), "ss_stop_tag 2 | ss_start_tag 1 | ss_set_scene 2");
}

TEST_F(SigwireRoom, AStudentCannotRunTheClass)
{
    startClass(Teaching);
    ann->start_class(Tutoring);
    ann->stop_class(1);
    ann->start_tag();
    ann->stop_tag(1);
    ann->set_scene(Tutoring);
    ann->set_video_mode(0, 0, nullptr);
    ann->start_share();
    // The start requests are refused with 3, the others with 2. start_share() has no answer of its
    // own; that it failed shows in bob hearing of no new medium.
    EXPECT_EQ(ann.takeAll(), "start_class_ack 3 | stop_class_ack 2 | start_tag_ack 3 | stop_tag_ack 2 | "
                             "set_scene_ack 2 | set_video_mode_ack 2");
    EXPECT_EQ(bob.takeAll(), "");
}

TEST_F(SigwireRoom, SenselessRequestsFailAtOnce)
{
    const user_media_t five[5] = {};
    const user_media_t microphone{1, Microphone};
    const uint8_t bytes[12] = {};
    // No class is running yet, and a share needs one.
    EXPECT_EQ(teacher->start_share(), Failed);
    EXPECT_EQ(teacher->set_scene(3), Failed);
    EXPECT_EQ(teacher->set_video_mode(5, 5, five), Failed);
    // Microphones are heard without a pull; asking for one as a stream is an error.
    EXPECT_EQ(teacher->pull_stream(&microphone), Failed);
    EXPECT_EQ(teacher->open_media(nullptr), Failed);
    EXPECT_EQ(teacher->select_device(Camera1, 99), Failed);
    // Four RGB pixels need 4 * 3 = 12 bytes a row, so a stride of 11 is one too short.
    EXPECT_EQ(teacher->push_share_frame(bytes, 4, 1, 11), Failed);
    EXPECT_EQ(teacher->push_share_audio(bytes, 3, 2, 0), Failed);
    EXPECT_EQ(Sigwire::create(&teacher, 1, room, "", port), nullptr);
}

TEST_F(SigwireRoom, TheGiverSwitchesTheDevicesThatAUserHas)
{
    // Camera1 | Microphone is 1 | 2 = 3, hence "4:3" on entry. She has no second camera.
    RawClient cat(port, {Lane::Signalling, 4, room, Camera1 | Microphone});
    ann.expect("user_enter_room 4:3");
    const user_media_t camera1{4, Camera1}, camera2{4, Camera2}, microphone{4, Microphone};
    teacher->open_media(&microphone); // No class runs yet.
    startClass(Tutoring);

    bob->open_media(&microphone);
    bob.takeAll();
    // Three requests and one announcement: opening an open camera changes nothing, and the second
    // camera does not exist.
    for (const user_media_t& medium : {camera1, camera1, camera2})
        teacher->open_media(&medium);
    EXPECT_EQ(teacher.takeAll(), "new_media_coming 4:1");
    // Bob does not hold the right, so his request has no effect and the camera stays open.
    bob->close_media(&camera1);
    EXPECT_EQ(bob.takeAll(), "new_media_coming 4:1");

    cat.send({Request::OpenMedia, {4, Microphone}});
    ann.expect("new_media_coming 4:1 | new_media_coming 4:2");
    teacher->close_media(&microphone);
    ann.expect("close_media 4:2");
    // The new set of devices lacks the camera, which closes it for everyone.
    cat.send({Request::SetDevices, {Microphone}});
    ann.expect("close_media 4:1");
}

TEST_F(SigwireRoom, ALateJoinerIsToldEverything)
{
    startClass(Teaching);
    const user_media_t mode[] = {{1, Camera1}, {2, Camera2}};
    teacher->set_video_mode(2, 2, mode);
    teacher->start_share();
    teacher->stop_tag(1);
    // The teacher's stop must be through before ann asks, or she would be refused while he still
    // holds the right.
    teacher.takeAll();
    ann->start_tag();
    ann.takeAll();

    const auto late = enter(4);
    EXPECT_EQ(late->takeAll(), "connect2mcu_state 1 | get_class_state_ack 1 2 | room_user_list 1:0 2:0 3:0 | "
                               "room_media_list 1:4 | ss_start_class 1 2 | get_tag_users_ack 0 1 2 | "
                               "ss_set_video_mode 2 1:1 2:8");

    // The classroom asks for the scene now, and empties its big-video area on the answer.
    (*late)->get_scene();
    (*late)->get_video_mode();
    // The answer about the scene is followed by the video mode and the open share once more, so
    // that the emptied area can be filled again; the second request then gets its own answer.
    EXPECT_EQ(late->takeAll(), "get_scene_ack 2 | ss_set_video_mode 2 1:1 2:8 | new_media_coming 1:4 | "
                               "get_video_mode_ack 2 1:1 2:8");
}

TEST_F(SigwireRoom, ASecondShareIsAnnouncedAgain)
{
    startClass(Teaching);
    teacher->start_share();
    teacher->set_video_mode(0, 0, nullptr);
    teacher->start_share();
    // Split in two because expect() stops at the first line equal to its last one. Given all three
    // at once, it would end at the first "new_media_coming 1:4".
    ann.expect("new_media_coming 1:4 | ss_set_video_mode 0");
    ann.expect("new_media_coming 1:4");
}

TEST_F(SigwireRoom, ALeaverTakesHisMediaHisRightAndHisClassAlong)
{
    startClass(Teaching);
    teacher->stop_tag(1);
    teacher.takeAll();
    ann->start_tag();
    ann->start_share();
    ann->logout();
    ann.takeUntil("send_logout_ack");
    // After a logout, requests fail at once.
    EXPECT_EQ(ann->p2all("late", 4), Failed);
    EXPECT_EQ(teacher.takeAll(),
              "ss_start_tag 2 | new_media_coming 2:4 | close_media 2:4 | user_leave_room 2 | ss_stop_tag 2");

    teacher->start_tag();
    teacher->start_share();
    bob.takeUntil("new_media_coming 1:4");
    // This time there is no logout. The others hear the media close first, then the leaving, then
    // the end of the right and of the class.
    teacher.destroyClient();
    bob.expect("close_media 1:4 | user_leave_room 1 | ss_stop_tag 1 | ss_stop_class 1");
    EXPECT_TRUE(ann.lines().isEmpty()) << "a logout is no loss";
}

TEST_F(SigwireRoom, NothingOfAStoppedClassIsLeftForTheNext)
{
    startClass(Teaching);
    const user_media_t camera{1, Camera1};
    teacher->set_video_mode(1, 1, &camera);
    teacher->start_share();
    forgetAll();

    teacher->stop_class(1);
    EXPECT_EQ(teacher.takeAll(), "ss_stop_tag 1 | stop_class_ack 0");
    EXPECT_EQ(ann.takeAll(), "ss_stop_tag 1 | ss_stop_class 1");
    // The teacher's share ended with the class and cannot begin outside one.
    EXPECT_EQ(teacher->start_share(), Failed);

    bob->start_class(Teaching);
    bob.takeAll();
    // User 3 runs this class. The teacher's share and video mode from the last one are gone, and
    // nobody holds the right: a count of 0 and user 0.
    EXPECT_EQ(enter(4)->takeAll(),
              "connect2mcu_state 1 | get_class_state_ack 1 2 | room_user_list 1:0 2:0 3:0 | "
              "room_media_list | ss_start_class 3 2 | get_tag_users_ack 0 0 0 | "
              "ss_set_video_mode 0");
}

TEST_F(SigwireRoom, ASecondEntryReplacesTheFirst)
{
    const auto annAgain = enter(2);
    // The older connection is the one that is dropped; the text to user 2 then reaches the newer
    // one.
    ann.expect("disconnect_from_mcu");
    bob->p2p(2, "hi", 2);
    EXPECT_EQ(bob.takeAll(), "user_leave_room 2 | user_enter_room 2:0");
    annAgain->takeUntil("p2p_msg 3 hi");
}

TEST_F(SigwireRoom, TheServerGoingAwayIsALoss)
{
    server.stop();
    ann.expect("disconnect_from_mcu");
    EXPECT_EQ(ann->start_tag(), Failed);
    // A client that never got in reports a failed connection rather than a lost one.
    RoomProbe(port, 4, room).expect("connect2mcu_state 0");
    EXPECT_TRUE(ann.lines().isEmpty()) << "three connections, one report";
}

TEST_F(SigwireRoom, ABadPacketEndsThatConnectionOnEitherSide)
{
    // An unknown type, and known types with numbers that do not fit them.
    for (const Packet& bad :
         {Packet(99), Packet(Request::OpenMedia, {4}), Packet(Request::SetVideoMode, {1, 2, 3})}) {
        RawClient client(port, {Lane::Signalling, 4, room});
        client.send(bad);
        ann.expect("user_enter_room 4:0 | user_leave_room 4");
    }

    RawServer badServer;
    // The last two are known events: an entry without its numbers, and a leaving before any entry.
    for (const Packet& bad : {Packet(99), Packet(Event::Entered), Packet(Event::UserLeft, {1})}) {
        RoomProbe victim(badServer.serverPort(), 1, room);
        badServer.accept()->sendBinaryMessage(bad.encode());
        victim.expect("connect2mcu_state 0");
    }
}
