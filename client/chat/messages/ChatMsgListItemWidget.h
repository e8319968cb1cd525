#pragma once

#include "chat/ChatType.h"

#include <QDateTime>
#include <QJsonObject>
#include <QWidget>

class ChatMsgContentWidget;

/// The base of every row of the message list: it knows which message it stands for.
/// The rows take their colours and fonts from the list's style sheet (CourseChatForm).
class ChatMsgListItemWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg, bool showTime);
    virtual void setContentWidget(ChatMsgContentWidget* content);

    QDateTime getSendTime() const { return m_sendTime; }
    int getSendUserId() const { return m_sendUserId; }
    QString getUuid() const { return m_uuid; }
    ChatMsgContentWidget* contentWidget() const { return m_contentWidget; }
    /// "" for a row without content.
    QString getContent() const;
    /// `ChatType::None` for a row without content.
    ChatType getMsgType() const;

private:
    int m_sendUserId = 0;
    QDateTime m_sendTime;
    QString m_uuid;
    ChatMsgContentWidget* m_contentWidget = nullptr;
};
