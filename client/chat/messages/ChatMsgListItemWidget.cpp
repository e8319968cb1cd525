#include "chat/messages/ChatMsgListItemWidget.h"

#include "chat/ChatEnvelope.h"
#include "chat/messages/ChatMsgContentWidget.h"

void ChatMsgListItemWidget::init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg,
                                 bool /*showTime*/)
{
    m_sendTime = sendTime;
    m_sendUserId = sendUserId;
    m_uuid = envelope::uuid(msg);
}

void ChatMsgListItemWidget::setContentWidget(ChatMsgContentWidget* content)
{
    m_contentWidget = content;
}

QString ChatMsgListItemWidget::getContent() const
{
    return m_contentWidget ? m_contentWidget->getContent() : QString();
}

ChatType ChatMsgListItemWidget::getMsgType() const
{
    return m_contentWidget ? m_contentWidget->getType() : ChatType::None;
}
