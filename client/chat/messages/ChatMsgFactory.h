#pragma once

#include <memory>

class ChatMsgImageWidget;
class ChatMsgItemWidget;
class ChatMsgTextWidget;
class ChatMsgVoiceWidget;

/// Makes the row and the content widget of a message; `other` is true when somebody else sent it.
/// The widgets have no parent, and belong to the caller.
class ChatMsgFactory
{
public:
    virtual ~ChatMsgFactory() = default;

    virtual ChatMsgItemWidget* createItemWidget(bool other) = 0;
    virtual ChatMsgTextWidget* createTextWidget(bool other) = 0;
    virtual ChatMsgImageWidget* createImageWidget(bool other) = 0;
    virtual ChatMsgVoiceWidget* createVoiceWidget(bool other) = 0;
};

std::unique_ptr<ChatMsgFactory> createChatMsgFactory();
