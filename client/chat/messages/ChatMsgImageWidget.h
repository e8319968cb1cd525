#pragma once

#include "chat/messages/ChatMsgContentWidget.h"

class NetworkImageLabel;

/// The thumbnail of a picture message. The picture itself is fetched only when the user asks for it.
class ChatMsgImageWidget : public ChatMsgContentWidget
{
    Q_OBJECT

public:
    ChatMsgImageWidget(QWidget* parent, bool other);

    void init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode) override;

private:
    void slot_labelImage_DownPixFail();

    NetworkImageLabel* m_labelImage;
};
