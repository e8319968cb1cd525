/*
 * Keeps a connection to the message service, announces this client's token once connected, and
 * listens for a different token under the same user id. The library's callbacks only parse, log
 * and emit; queued signals carry the rest to slots on this object's thread, which send, compare
 * and reconnect. A lost connection is replaced at once, while the timer covers the case that no
 * connection object could be created.
 */
#include "account/SinglePointLogin.h"

#include "foundation/gates/SafeText.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUuid>

namespace {

constexpr int retryMs = 5000;

} // namespace

// The user id is fixed here, so a later change of the session's user does not reach this watch.
// The token is new for each object, which lets it tell its own announcement from another client's.
SinglePointLogin::SinglePointLogin(QObject* parent)
    : QObject(parent), m_userId(session().uiId), m_token(QUuid::createUuid().toString()), m_retryTimer(this)
{
    qDebug() << "SinglePointLogin::SinglePointLogin";
    // Queued whatever the thread, because a slot may replace the connection. Called directly, it
    // would destroy the connection in the middle of that connection's own callback.
    connect(this, &SinglePointLogin::signal_recieved_msg, this, &SinglePointLogin::slot_recieved_msg,
            Qt::QueuedConnection);
    connect(this, &SinglePointLogin::signal_connect2msgs_state, this,
            &SinglePointLogin::slot_connect2msgs_state, Qt::QueuedConnection);
    connect(this, &SinglePointLogin::signal_disconnect_from_msgs, this,
            &SinglePointLogin::slot_disconnect_from_msgs, Qt::QueuedConnection);
    connect(&m_retryTimer, &QTimer::timeout, this, &SinglePointLogin::timerClock_timeout);

    reconnect();
    m_retryTimer.start(retryMs);
}

SinglePointLogin::~SinglePointLogin()
{
    qDebug() << "SinglePointLogin::~SinglePointLogin";
    // Ends the connection while this object is still whole and can take a last callback.
    m_connection.reset();
}

void SinglePointLogin::recieved_msg(const char* text, unsigned, unsigned)
{
    // Copies the text up to its terminating zero; the length argument is not used.
    const QByteArray message(text);
    // This message is not JSON, and would be logged as a parse error further down.
    if (message == "keepAlive")
        return;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError)
        qDebug() << "SinglePointLogin::recieved_msg:1";
    else if (!document.isObject())
        qDebug() << "SinglePointLogin::recieved_msg:2";
    else
        emit signal_recieved_msg(document.object());
}

void SinglePointLogin::connect2msgs_state(int state)
{
    qDebug() << "SinglePointLogin::connect2msgs_state:state=" << state;
    emit signal_connect2msgs_state(state);
}

void SinglePointLogin::disconnect_from_msgs()
{
    qDebug() << "SinglePointLogin::disconnect_from_msgs";
    emit signal_disconnect_from_msgs();
}

void SinglePointLogin::slot_recieved_msg(const QJsonObject& obj)
{
    qDebug().noquote() << "SinglePointLogin::slot_recieved_msg:obj=" << m_token << forLog(obj);
    // For user 42 with token A, a message with "sendUserId" "42" and content B reports a login
    // elsewhere; content A is this client's own announcement.
    if (obj["sendUserId"].toString().toInt() == m_userId && obj["content"].toString() != m_token)
        emit signal_SelfLogin();
}

void SinglePointLogin::slot_connect2msgs_state(int state)
{
    qDebug() << "SinglePointLogin::slot_connect2msgs_state:state=" << state;
    // Every state but connected counts as a lost connection.
    if (state != qv8msg::state_connected)
        return slot_disconnect_from_msgs();
    // The state was queued, and a reconnect that produced nothing may have come in between.
    if (!m_connection)
        return;

    const QString ownId = QString::number(m_userId);
    const QJsonObject presence{{"content", m_token}, {"sendUserId", ownId}};
    // Puts the JSON on a single line; the indenting spaces remain.
    const QByteArray text = QJsonDocument(presence).toJson(QJsonDocument::Indented).replace('\n', "");
    m_connection->send(text.constData(), ownId.toLatin1().constData());
}

void SinglePointLogin::slot_disconnect_from_msgs()
{
    qDebug() << "SinglePointLogin::slot_disconnect_from_msgs";
    reconnect();
}

void SinglePointLogin::slot_Onelogin_reply(const QJsonObject& obj)
{
    // An empty reply is shown as a network failure and is not taken for a login elsewhere.
    if (obj.isEmpty())
        postNotice("网络异常，单点登录验证失败！");
    else if (!obj["msg"].toString().isEmpty())
        emit signal_SelfLogin();
}

void SinglePointLogin::timerClock_timeout()
{
    // The timer never stops, but it leaves an existing connection alone, whatever its state.
    if (!m_connection)
        reconnect();
}

void SinglePointLogin::reconnect()
{
    // The old connection goes before m_host changes, as it may still point into those bytes. Host
    // and port are read from the session again on each attempt.
    m_connection.reset();
    m_host = session().chatHost.toLatin1();
    m_connection.reset(qv8msg::qv8msgs::create(this, static_cast<unsigned>(m_userId), room,
                                               m_host.constData(), static_cast<quint16>(session().chatPort)));
}
