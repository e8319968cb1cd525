#include "chat/messages/ChatMsgContentWidget.h"

#include "chat/ChatEnvelope.h"
#include "foundation/widgets/Form.h"

void ChatMsgContentWidget::init(ChatType type, const QJsonObject& msg, bool /*readState*/,
                                bool /*courseMode*/)
{
    m_type = type;
    m_content = envelope::content(msg);
}

void ChatMsgContentWidget::StopVoiceControl()
{
    qDebug("WidgetChatMsgContent::StopVoiceControl()");
}

void ChatMsgContentWidget::placeElement(QWidget* element, bool other)
{
    hbox(this, {element})->insertStretch(other ? 1 : 0, 1);
}
