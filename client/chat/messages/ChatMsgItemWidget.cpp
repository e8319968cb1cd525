#include "chat/messages/ChatMsgItemWidget.h"

#include "chat/ChatEnvelope.h"
#include "chat/messages/ChatMsgContentWidget.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"

#include <QDebug>

namespace {
/// A name is somebody else's text and can be of any length; no more of it than this could be seen.
constexpr int MaxNameLength = 64;
} // namespace

QString timeLabelText(const QDateTime& sendTime, const QDate& today)
{
    const QString clock = sendTime.toString("hh:mm:ss");
    if (sendTime.date() == today)
        return "今天 " + clock;
    if (sendTime.date() == today.addDays(-1))
        return "昨天 " + clock;
    return envelope::timeText(sendTime);
}

ChatMsgItemWidget::ChatMsgItemWidget(QWidget* parent, bool other) : ChatMsgListItemWidget(parent)
{
    const QString side = other ? "" : "_2";
    setObjectName(other ? "pageLeft" : "pageRight");
    resize(350, 74);

    m_labelTime = sized<QLabel>(this, "labelTime" + side, {0, 20});
    m_labelTime->setAlignment(Qt::AlignCenter);
    m_labelHead = sized<CircleImageLabel>(this, "labelHead" + side, {40, 40});
    m_labelName = sized<QLabel>(this, "labelName" + side, {0, 27});
    m_labelName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_labelName->setAlignment((other ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);

    m_contentColumn = vbox(nullptr, {m_labelName, stretch()}, {0, 0, 0, 21});
    QBoxLayout* headColumn = vbox(nullptr, {m_labelHead, stretch()}, {10, 7, 10, 7});
    QBoxLayout* body = hbox(nullptr, {headColumn, {m_contentColumn, 1}});
    body->setDirection(other ? QBoxLayout::LeftToRight : QBoxLayout::RightToLeft);
    vbox(this, {m_labelTime, {body, 1}});
}

void ChatMsgItemWidget::init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg, bool showTime)
{
    qDebug() << "ChatMsgItemWidget::init" << sendTime;
    ChatMsgListItemWidget::init(sendTime, sendUserId, msg, showTime);
    m_labelHead->loadUserImage(msg["sendUserImg"].toString());
    m_labelName->setText(msg["sendUsername"].toString().left(MaxNameLength));
    m_labelTime->setText(showTime ? timeLabelText(sendTime, QDate::currentDate()) : QString());
}

void ChatMsgItemWidget::setContentWidget(ChatMsgContentWidget* content)
{
    if (!content)
        return;
    ChatMsgListItemWidget::setContentWidget(content);
    content->setFixedHeight(content->height());
    setFixedHeight(height() + content->height());
    m_contentColumn->insertWidget(1, content);
}
