#pragma once

#include "chat/messages/ChatMsgListItemWidget.h"

class CircleImageLabel;
class QBoxLayout;
class QLabel;

/// "今天 09:05:07", "昨天 09:05:07", or else the whole date and time.
QString timeLabelText(const QDateTime& sendTime, const QDate& today);

/// The row of a message: time, head picture, name and one content widget. Other people's messages stand on
/// the left; the user's own are their mirror image.
class ChatMsgItemWidget : public ChatMsgListItemWidget
{
    Q_OBJECT

public:
    ChatMsgItemWidget(QWidget* parent, bool other);

    void init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg, bool showTime) override;
    /// Takes the content over and grows by its height.
    void setContentWidget(ChatMsgContentWidget* content) override;

private:
    QLabel* m_labelTime;
    CircleImageLabel* m_labelHead;
    QLabel* m_labelName;
    QBoxLayout* m_contentColumn;
};
