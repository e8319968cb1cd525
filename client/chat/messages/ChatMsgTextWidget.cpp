#include "chat/messages/ChatMsgTextWidget.h"

#include "chat/messages/QLabelWrapable.h"

namespace {
constexpr int TextWidth = 280;
}

ChatMsgTextWidget::ChatMsgTextWidget(QWidget* parent, bool other)
    : ChatMsgContentWidget(parent), m_labelText(new QLabelWrapable(this))
{
    resize(TextWidth, 20);
    m_labelText->setObjectName(other ? "labelText" : "labelText_2");
    m_labelText->setMaximumWidth(TextWidth);
    // Not left to a style sheet, which would come too late for measuring the lines.
    QFont font("黑体");
    font.setPixelSize(12);
    m_labelText->setFont(font);
    placeElement(m_labelText, other);
}

void ChatMsgTextWidget::init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode)
{
    ChatMsgContentWidget::init(type, msg, readState, courseMode);
    m_labelText->setWrapText(getContent(), TextWidth);
    if (courseMode)
        setFixedHeight(m_labelText->sizeHint().height());
}
