// The fixtures of the chat's tests: the teacher is logged in, and others join his course's room as peers.
#pragma once

#include "chat/ChatClient.h"
#include "chat/ChatSession.h"
#include "chat/messages/ChatMsgListItemWidget.h"
#include "chat/panel/CourseChatDialog.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

#include <QListWidget>

#include <memory>

constexpr int room = seed::openCourse.ciId;

/// Another user's client, reduced to its connection.
class Peer
{
public:
    /// Returns when the connection is up.
    explicit Peer(const seed::User& user, uint roomId = room);

    QJsonObject message(ChatType type, const QString& content) const;
    /// Returns the message's uuid.
    QString send(const QJsonObject& msg);
    QString say(const QString& text) { return send(message(ChatType::Text, text)); }
    void withdraw(const QString& uuid, ChatType how, const QString& notice);

    const seed::User user;
    QList<QJsonObject> received;

private:
    const uint m_roomId;
    ChatSession m_session;
};

class ChatTest : public ServerTest
{
protected:
    ChatTest();
    ~ChatTest() override;

    /// Opens the own session and waits until it is up.
    void joinRoom(uint roomId = room);
    /// Puts "m1" … into the room's history, three of them to the second.
    void seedHistory(int count);
    /// Where the file server keeps a user's file.
    QString serverFile(int userId, const QString& name);

    ChatClient& client = *ChatClient::getInstance();
};

/// The teacher gives the class, and `student` is in the room.
class ChatPanelTest : public ChatTest
{
protected:
    ChatPanelTest();

    /// Returns when the stored messages are shown.
    void openPanel(bool isTeacher = true);

    QListWidget* list() const { return child<QListWidget>(panel.get(), "listWidgetMsgDisplay"); }
    ChatMsgListItemWidget* row(int index) const;
    /// The content of each message row, and "(…)" for each notice.
    QStringList rows() const;

    /// Opens a row's menu and returns its entries.
    QStringList openMenu(int rowIndex);
    void chooseFromMenu(const QString& entry);

    /// What the student has received of that type, once all that was sent so far has reached him.
    QList<QJsonObject> sent(ChatType type);

    Peer student{seed::student1};
    std::unique_ptr<CourseChatDialog> panel;
};

/// Writes a picture of one colour and returns its path.
QString writePicture(const QString& path, const QSize& size, const QColor& color);

/// Makes the timer of a countdown or of a time-out fire now.
void fire(QObject* timer);
