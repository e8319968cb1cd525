/*
 * Connects one chat client and one bare peer connection to the server that ServerTest provides, so
 * that a test can act on one side and look at the other. Both sides prove that they are connected
 * by sending a probe to themselves and waiting for its echo. The base fixture signs the teacher in
 * and empties the stored history, and the panel fixture then joins the room before a test opens
 * the panel. Menu helpers work on whatever the last request put into the panel's menu. Received
 * messages are read after a marker has passed through the same connection.
 */
#include "ChatTest.h"

#include "chat/ChatEnvelope.h"
#include "devserver/relays/RelayServer.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"

#include <QImage>
#include <QMenu>
#include <QStackedWidget>

namespace {

/// A message that nothing stores or shows; its echo tells that a connection is up and has caught up.
QJsonObject probe(int userId)
{
    return {{"typeId", envelope::typeText(ChatType::RoomCommand60)}, {"sendUserId", QString::number(userId)}};
}

} // namespace

Peer::Peer(const seed::User& user, uint roomId)
    : user(user), m_roomId(roomId),
      m_session(user.uiId, roomId, session().chatHost.toLatin1().constData(), session().chatPort)
{
    // The handler is connected before the probe goes out, so the echo cannot be missed. It
    // captures `this`, so a Peer must stay where it was built. `received` is declared before the
    // session and therefore outlives it.
    QObject::connect(&m_session, &ChatSession::signal_msg_received, &m_session,
                     [this](uint, uint, const QJsonObject& msg) { received << msg; });
    // The probe is addressed to the peer itself. Once it is back, the list is emptied, so that
    // tests find what came after the connection was up.
    m_session.sendChatMsg(compactJson(probe(user.uiId)), QString::number(user.uiId));
    EXPECT_SOON(!received.isEmpty());
    received.clear();
}

QJsonObject Peer::message(ChatType type, const QString& content) const
{
    return ChatClient::genCommonChatMsg(m_roomId, 0, type, content, user.uiId, user.headimg, user.nickName);
}

QString Peer::send(const QJsonObject& msg)
{
    m_session.sendChatMsg(compactJson(msg), ChatClient::Everybody);
    // The uuid is read from the message itself, so it is known without waiting for the server.
    return envelope::uuid(msg);
}

void Peer::withdraw(const QString& uuid, ChatType how, const QString& notice)
{
    send(ChatClient::genControlMsg(m_roomId, uuid, notice, how, user.uiId, user.nickName, -1));
}

ChatTest::ChatTest()
{
    signIn(seed::teacher);
    session().currentRoomId = room;
    server.db().run("DELETE FROM chat_records");
}

ChatTest::~ChatTest()
{
    // The client is a singleton that outlives the fixture, so its session has to be ended here or
    // the next test would start with it.
    ChatClient::ClearSession();
}

void ChatTest::joinRoom(uint roomId)
{
    bool echoed = false;
    // The connection ends with this local object. Without it, a later room command would call the
    // lambda after `echoed` has gone.
    QObject context;
    QObject::connect(&client, &ChatClient::signal_room_cmd_msg_received, &context, [&] { echoed = true; });
    client.sendChatMsg(roomId, probe(session().uiId), QString::number(session().uiId));
    ASSERT_SOON(echoed);
}

void ChatTest::seedHistory(int count)
{
    // Whole-number division groups the times: m1 and m2 get the start time, m3 to m5 one second
    // more, m6 to m8 two. Messages that share a second let a test see how ties are handled.
    const QDateTime start = QDateTime::currentDateTime().addDays(-3);
    for (int i = 1; i <= count; ++i) {
        const QString text = QString("m%1").arg(i);
        server.db().run(
            "INSERT INTO chat_records (ciId, uiId, ccrType, ccrContent, uuid, createTime, uiNickname)"
            " VALUES (?, ?, 0, ?, ?, ?, ?)",
            {room, seed::student1.uiId, text, "uuid-" + text, envelope::timeText(start.addSecs(i / 3)),
             seed::student1.nickName});
    }
}

QString ChatTest::serverFile(int userId, const QString& name)
{
    return server.backend().relay<devserver::RelayServer>()->storedFile(room, userId, name);
}

ChatPanelTest::ChatPanelTest()
{
    session().roomTeacherId = session().uiId;
    session().ownCjuType = 3;
    joinRoom();
}

void ChatPanelTest::openPanel(bool isTeacher)
{
    panel = std::make_unique<CourseChatDialog>();
    panel->init(room, 0, seed::teacher.uiId, isTeacher);
    panel->show();
    ASSERT_SOON(list()->count() > 0 || child(panel.get(), "pageLogo")->isVisible());
}

ChatMsgListItemWidget* ChatPanelTest::row(int index) const
{
    return qobject_cast<ChatMsgListItemWidget*>(list()->itemWidget(list()->item(index)));
}

QStringList ChatPanelTest::rows() const
{
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i)
        texts << (row(i)->contentWidget() ? row(i)->getContent() : "(" + textOf(row(i), "labelInfo") + ")");
    return texts;
}

QStringList ChatPanelTest::openMenu(int rowIndex)
{
    auto* menu = child<QMenu>(panel.get(), "messageMenu");
    // Hiding the menu first makes its visibility below an answer to this request. If the request
    // opens no menu, the result is empty, even when an earlier menu had been left open.
    menu->hide();
    list()->setCurrentRow(rowIndex);
    emit list()->customContextMenuRequested({});

    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (menu->isVisible() && action->isVisible())
            entries << action->text();
    }
    return entries;
}

void ChatPanelTest::chooseFromMenu(const QString& entry)
{
    auto* menu = child<QMenu>(panel.get(), "messageMenu");
    menu->hide();
    // Looks through the actions as the last request left them and ignores visibility, so call
    // openMenu for the wanted row first.
    for (QAction* action : menu->actions()) {
        if (action->text() == entry)
            return action->trigger();
    }
    FAIL() << "no menu entry " << entry;
}

QList<QJsonObject> ChatPanelTest::sent(ChatType type)
{
    settle();
    const QJsonObject marker = probe(session().uiId);
    // The marker is the same JSON on every call. One left from an earlier call would end the wait
    // at once, before the newer messages have arrived.
    student.received.removeAll(marker);
    client.sendChatMsg(room, marker);
    EXPECT_SOON(student.received.contains(marker));

    QList<QJsonObject> found;
    for (const QJsonObject& msg : qAsConst(student.received)) {
        if (msg["typeId"] == envelope::typeText(type))
            found << msg;
    }
    return found;
}

QString writePicture(const QString& path, const QSize& size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    EXPECT_TRUE(savePicture(picture, path));
    return path;
}

void fire(QObject* timer)
{
    // The signal is invoked by name because QTimer's timeout is private and cannot be emitted from
    // outside. The timer need not be running, and its own schedule does not change.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}
