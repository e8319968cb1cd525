// Watches for the session's user logging in on another client. Each client announces itself in a room of
// the message service with a token of its own; who hears another token under his own id is the older one.
//
// It lives on the GUI thread and belongs to the login window. The library's calls are only relayed there.
#pragma once

#include "chatwire/chatwire.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class SinglePointLogin : public QObject, public qv8msg::msg_observer
{
    Q_OBJECT

public:
    static constexpr unsigned room = 100000;

    explicit SinglePointLogin(QObject* parent = nullptr);
    ~SinglePointLogin() override;

    int userId() const { return m_userId; }

    void recieved_msg(const char* text, unsigned length, unsigned senderId) override;
    void connect2msgs_state(int state) override;
    void disconnect_from_msgs() override;

signals:
    /// The account has logged in elsewhere. Do not delete the watch from a slot of this signal.
    void signal_SelfLogin();

    void signal_recieved_msg(const QJsonObject& obj);
    void signal_connect2msgs_state(int state);
    void signal_disconnect_from_msgs();

public slots:
    /// Takes the reply of a service that checks for a login elsewhere itself. None is asked at present.
    void slot_Onelogin_reply(const QJsonObject& obj);

private slots:
    void slot_recieved_msg(const QJsonObject& obj);
    void slot_connect2msgs_state(int state);
    void slot_disconnect_from_msgs();
    void timerClock_timeout();

private:
    void reconnect();

    const int m_userId;
    const QString m_token;
    QTimer m_retryTimer;
    QByteArray m_host; ///< The library may keep the pointer for as long as the connection lives.
    std::unique_ptr<qv8msg::qv8msgs> m_connection;
};
