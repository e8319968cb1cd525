#pragma once

#include "chat/messages/ChatMsgListItemWidget.h"

class QLabel;

/// The one-line notice that stands in the place of a recalled or deleted message.
class ChatMsgInfoWidget : public ChatMsgListItemWidget
{
    Q_OBJECT

public:
    explicit ChatMsgInfoWidget(QWidget* parent = nullptr);

    /// `msg` is the recall or delete message.
    void init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg, bool showTime) override;

private:
    QLabel* m_labelInfo;
};
