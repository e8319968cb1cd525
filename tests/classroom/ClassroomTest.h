// The fixture of the classroom's tests: one real window on the development server, and as many bare
// participants beside it as a test wants. (The session values allow only one window a process.)
#pragma once

#include "classroom/ClassroomDialog.h"
#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "support/RoomProbe.h"
#include "support/ServerTest.h"
#include "support/SoundServer.h"
#include "support/Ui.h"

#include <list>
#include <optional>

/// Another participant, without a window: `peer->start_tag()` calls its signalling client.
class Peer
{
public:
    /// Enters with whatever cameras and microphone the test has plugged in.
    Peer(quint16 port, int userId, int roomId);

    Sigwire* operator->() { return probe.operator->(); }

    /// Sends a classroom message to the whole room. It is in the peer's name unless `fields` says otherwise.
    void send(int typeId, QJsonObject fields = {});
    void sendText(const QByteArray& text);
    /// Opens an own camera or microphone.
    void open(int mediaType);

    /// Whether it has heard that line of `RoomProbe`, such as "ss_start_tag 101".
    bool heard(const QString& line) const { return probe.lines().contains(line); }
    /// The classroom messages of that type that it has received, oldest first.
    QList<QJsonObject> messages(int typeId) const;

    const int id;
    RoomProbe probe;
};

class ClassroomTest : public ServerTest
{
protected:
    static constexpr int roomId = seed::openCourse.ciId;

    ClassroomTest();
    ~ClassroomTest() override;

    // The computer has no devices until a test plugs some in, which it does before anybody enters.
    void plugInCameras(int count);
    SoundServer& plugInSound();

    /// Signs the user in and shows the window, as a course page would but without a modal run.
    void open(const seed::User& user);
    /// The same, and waits until the room is joined.
    void enter(const seed::User& user);
    /// Lets a peer in, and waits until the window, if there is one, has that participant's complete row.
    Peer& join(const seed::User& user);

    /// Enters as the teacher, unless that has happened, and starts the class with the window's buttons.
    void giveClass(Scene scene = Scene::Tutoring);
    /// Has a peer give a class, and enters it as `student`. Returns the teacher.
    Peer& attendClass(Scene scene = Scene::Tutoring, const seed::User& student = seed::student1);
    /// Starts the class of a peer, who takes the speaking right.
    void startClassOf(Peer& teacher, Scene scene = Scene::Tutoring);

    /// Brings the bars up, as moving the mouse does, and clicks something on them.
    void clickOnBar(QWidget* widget);
    void showBars();
    /// Makes one of the window's named timers fire now.
    void fire(const char* timerName);
    /// Waits until the window has handled all that the peer has done, and the peer has heard its answers.
    void catchUp(Peer& peer);
    /// Waits until the room's chat is connected and has delivered all that was sent to it before.
    void waitForChat();
    /// Sends a chat message to the room that only the service could send.
    void sendAsService(const QJsonObject& message);

    ClassroomForm& ui() const { return window->form(); }
    /// Null when that user is not listed.
    WidgetUser* row(const seed::User& user) const { return window->userList().FindWidgetUser(user.uiId); }

    ClassroomInfo info;
    std::optional<SoundServer> sound;
    std::list<Peer> peers;
    std::unique_ptr<ClassroomDialog> window;
};
