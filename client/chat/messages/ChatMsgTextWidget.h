#pragma once

#include "chat/messages/ChatMsgContentWidget.h"

class QLabelWrapable;

/// The text of a text message, as high as its lines.
class ChatMsgTextWidget : public ChatMsgContentWidget
{
    Q_OBJECT

public:
    ChatMsgTextWidget(QWidget* parent, bool other);

    void init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode) override;

private:
    QLabelWrapable* m_labelText;
};
