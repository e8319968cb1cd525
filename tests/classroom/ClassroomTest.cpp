/*
 * Runs one real classroom window and any number of windowless peers against the relay of the
 * development server. Window and peers share a room, so what one side does reaches the other only
 * through the relay, and the helpers wait for its effect before they return. Devices have to be
 * plugged in first, because peers choose theirs on construction. After that a test enters with the
 * window, lets peers join and starts a class from either side. catchUp() and waitForChat() are
 * barriers: they send something and wait for its answer, so that everything sent earlier has been
 * handled.
 */
#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "classroom/ToolBars.h"
#include "devserver/relays/RelayServer.h"
#include "foundation/net/Service.h"

#include <QJsonDocument>

namespace {

/// Waits for one emission, after the slots that the window has connected to it.
template <typename Signal>
[[nodiscard]] bool waitFor(ClassroomDialog* window, Signal signal)
{
    // Qt calls slots in the order of their connection, so this late one runs after the window's
    // own. `context` is destroyed before `emitted`, which cuts the connection even when the wait
    // times out.
    bool emitted = false;
    const QObject context;
    QObject::connect(window, signal, &context, [&] { emitted = true; });
    return waitUntil([&] { return emitted; });
}

} // namespace

Peer::Peer(quint16 port, int userId, int roomId) : id(userId), probe(port, userId, roomId)
{
    probe->select_device(MediaType::Camera1, 0);
    probe->select_device(MediaType::Camera2, 1);
    probe->select_device(MediaType::Microphone, 0);
}

void Peer::send(int typeId, QJsonObject fields)
{
    fields["typeId"] = QString::number(typeId);
    if (!fields.contains("sendUserId"))
        fields["sendUserId"] = QString::number(id);
    sendText(compactJson(fields));
}

void Peer::sendText(const QByteArray& text)
{
    probe->p2all(text.constData(), text.size());
}

void Peer::open(int mediaType)
{
    const user_media_t medium{uint32_t(id), mediaType};
    probe->open_media(&medium);
}

QList<QJsonObject> Peer::messages(int typeId) const
{
    QList<QJsonObject> found;
    for (const QString& line : probe.lines()) {
        // Two words stand before the JSON text, and section(' ', 2) takes everything from the
        // third on. Spaces inside the JSON therefore survive: `p2all_msg 101 {"a": "b c"}` yields
        // the whole object.
        if (!line.startsWith("p2p_msg ") && !line.startsWith("p2all_msg "))
            continue;
        const QJsonObject message = QJsonDocument::fromJson(line.section(' ', 2).toUtf8()).object();
        if (message["typeId"] == QString::number(typeId))
            found << message;
    }
    return found;
}

ClassroomTest::ClassroomTest()
{
    // The environment outlives a fixture, so the count of the test before has to be cleared.
    plugInCameras(0);
    const int port = server.backend().relay<devserver::RelayServer>()->port();
    info = {roomId, seed::openCourse.ciName, "127.0.0.1", port, seed::niId, seed::teacher.uiId};
}

ClassroomTest::~ClassroomTest()
{
    // The window has to be gone before the chat session is cleared under it.
    window.reset();
    ChatClient::ClearSession();
}

void ClassroomTest::plugInCameras(int count)
{
    qputenv("TOVA_TEST_CAMERAS", QByteArray::number(count));
}

SoundServer& ClassroomTest::plugInSound()
{
    // A second call destroys the earlier server, and references to it become invalid.
    return sound.emplace();
}

void ClassroomTest::open(const seed::User& user)
{
    signIn(user);
    ChatClient::getInstance()->addSession(roomId);
    window = std::make_unique<ClassroomDialog>(info);
    window->RestoreAndRaise();
    window->show();
}

void ClassroomTest::enter(const seed::User& user)
{
    open(user);
    ASSERT_TRUE(waitFor(window.get(), &ClassroomDialog::signal_get_class_state_ack));
}

Peer& ClassroomTest::join(const seed::User& user)
{
    // A std::list never moves its elements, so references to earlier peers stay valid as more
    // join.
    Peer& peer = peers.emplace_back(info.mcuPort, user.uiId, roomId);
    EXPECT_SOON(peer.heard("connect2mcu_state 1"));
    if (window) {
        EXPECT_SOON(row(user) && !row(user)->m_UserName.isEmpty());
    }
    return peer;
}

void ClassroomTest::giveClass(Scene scene)
{
    if (!window)
        enter(seed::teacher);
    if (scene != window->scene())
        clickOnBar(ui().PButtonMode);
    clickOnBar(ui().PButtonStartStop);
    ASSERT_SOON(givesClass() && holdsSpeakingRight());
}

Peer& ClassroomTest::attendClass(Scene scene, const seed::User& student)
{
    Peer& teacher = join(seed::teacher);
    startClassOf(teacher, scene);
    enter(student);
    EXPECT_SOON(isClassRunning() && ui().SWidget->currentWidget() != ui().SWPageNone);
    EXPECT_SOON(row(seed::teacher) && row(seed::teacher)->IsCourseTeacher());
    return teacher;
}

void ClassroomTest::startClassOf(Peer& teacher, Scene scene)
{
    teacher->start_class(int(scene));
    // The room handles a sender's requests in order, so the answer to this one also shows that the
    // class start has been dealt with.
    teacher->start_tag();
    ASSERT_SOON(teacher.heard("start_tag_ack 0"));
}

void ClassroomTest::showBars()
{
    window->findChild<ToolBars*>()->slot_mouse_move_event();
    // Lays the bars out now, so that a following click finds the widget in its final place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ClassroomTest::clickOnBar(QWidget* widget)
{
    showBars();
    click(widget);
}

void ClassroomTest::fire(const char* timerName)
{
    auto* timer = child<QTimer>(window.get(), timerName);
    ASSERT_TRUE(timer->isActive()) << timerName << " is not running";
    // A single-shot timer would be inactive after a real timeout. Left running, it would fire a
    // second time.
    if (timer->isSingleShot())
        timer->stop();
    // QTimer::timeout is a private signal that other classes cannot emit, so it is invoked by
    // name.
    QMetaObject::invokeMethod(timer, "timeout");
}

void ClassroomTest::catchUp(Peer& peer)
{
    // The room keeps each sender's order, so a question and its answer close the gap both ways.
    constexpr int ask = int(MessageType::ClassStateRequest);
    constexpr int answer = int(MessageType::ClassState);
    // Earlier answers are still in the log, so only a growing number shows the new one.
    const int answered = peer.messages(answer).size();
    peer.send(ask);
    ASSERT_SOON(peer.messages(answer).size() > answered);
}

void ClassroomTest::waitForChat()
{
    bool echoed = false;
    const QObject context;
    ChatClient* chat = ChatClient::getInstance();
    QObject::connect(chat, &ChatClient::signal_room_cmd_msg_received, &context,
                     [&](uint, uint, ChatType type) { echoed |= type == ChatType::RoomCommand60; });
    chat->sendChatMsg(roomId, ChatClient::genCommonChatMsg(roomId, nobody, ChatType::RoomCommand60, {}));
    ASSERT_SOON(echoed);
}

void ClassroomTest::sendAsService(const QJsonObject& message)
{
    server.backend().relay<devserver::RelayServer>()->sendAsService(roomId, message);
}
