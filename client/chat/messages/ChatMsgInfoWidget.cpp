#include "chat/messages/ChatMsgInfoWidget.h"

#include "chat/ChatEnvelope.h"
#include "foundation/widgets/Form.h"

namespace {
/// A notice is somebody else's text and can be of any length; no more of it than this could be seen.
constexpr int MaxNoticeLength = 80;
} // namespace

ChatMsgInfoWidget::ChatMsgInfoWidget(QWidget* parent)
    : ChatMsgListItemWidget(parent), m_labelInfo(make<QLabel>(this, "labelInfo"))
{
    resize(400, 20);
    m_labelInfo->setAlignment(Qt::AlignCenter);
    m_labelInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    hbox(this, {m_labelInfo});
}

void ChatMsgInfoWidget::init(const QDateTime& sendTime, int sendUserId, const QJsonObject& msg, bool showTime)
{
    ChatMsgListItemWidget::init(sendTime, sendUserId, msg, showTime);
    if (const auto control = envelope::control(msg))
        m_labelInfo->setText(control->notice.left(MaxNoticeLength));
}
