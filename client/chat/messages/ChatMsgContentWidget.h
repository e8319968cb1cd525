#pragma once

#include "chat/ChatType.h"

#include <QJsonObject>
#include <QWidget>

/// The base of what a message row shows under the sender's name: a text, a thumbnail or a play bar.
class ChatMsgContentWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Called once. `courseMode` is true in a classroom's chat.
    virtual void init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode);
    virtual void StopVoiceControl();

    ChatType getType() const { return m_type; }
    QString getContent() const { return m_content; }

protected:
    /// Puts the content at the left edge for other people's messages, at the right for the user's own.
    void placeElement(QWidget* element, bool other);

private:
    ChatType m_type = ChatType::None;
    QString m_content;
};
