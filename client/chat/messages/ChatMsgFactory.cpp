#include "chat/messages/ChatMsgFactory.h"

#include "chat/messages/ChatMsgImageWidget.h"
#include "chat/messages/ChatMsgItemWidget.h"
#include "chat/messages/ChatMsgTextWidget.h"
#include "chat/messages/ChatMsgVoiceWidget.h"

namespace {

class ChatMsgFactoryImpl : public ChatMsgFactory
{
public:
    ChatMsgItemWidget* createItemWidget(bool other) override { return new ChatMsgItemWidget(nullptr, other); }
    ChatMsgTextWidget* createTextWidget(bool other) override { return new ChatMsgTextWidget(nullptr, other); }
    ChatMsgImageWidget* createImageWidget(bool other) override
    {
        return new ChatMsgImageWidget(nullptr, other);
    }
    ChatMsgVoiceWidget* createVoiceWidget(bool other) override
    {
        return new ChatMsgVoiceWidget(nullptr, other);
    }
};

} // namespace

std::unique_ptr<ChatMsgFactory> createChatMsgFactory()
{
    return std::make_unique<ChatMsgFactoryImpl>();
}
