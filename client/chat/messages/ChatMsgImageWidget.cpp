#include "chat/messages/ChatMsgImageWidget.h"

#include "chat/ChatEnvelope.h"
#include "chat/ChatFiles.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"

ChatMsgImageWidget::ChatMsgImageWidget(QWidget* parent, bool other)
    : ChatMsgContentWidget(parent),
      m_labelImage(make<NetworkImageLabel>(this, other ? "labelImage" : "labelImage_2"))
{
    resize(256, 48);
    m_labelImage->setFixedSize(88, 48);
    m_labelImage->setAlignment(Qt::AlignCenter);
    placeElement(m_labelImage, other);
    connect(m_labelImage, &NetworkImageLabel::signal_DownPixFail, this,
            &ChatMsgImageWidget::slot_labelImage_DownPixFail);
}

void ChatMsgImageWidget::init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode)
{
    ChatMsgContentWidget::init(type, msg, readState, courseMode);
    m_labelImage->loadChatImage(envelope::number(msg, "roomId"), envelope::number(msg, "sendUserId"),
                                thumbnailName(getContent()));
}

void ChatMsgImageWidget::slot_labelImage_DownPixFail()
{
    m_labelImage->setText("图片加载失败");
}
