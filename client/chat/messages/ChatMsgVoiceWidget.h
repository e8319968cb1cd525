#pragma once

#include "chat/messages/ChatMsgContentWidget.h"

class VoiceControlBarWidget;

/// The play bar of a voice message, and the link between that bar and the panel.
class ChatMsgVoiceWidget : public ChatMsgContentWidget
{
    Q_OBJECT

public:
    ChatMsgVoiceWidget(QWidget* parent, bool other);

    void init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode) override;
    void StopVoiceControl() override;

    /// Despite its name, true enables the bar.
    void slot_btn_disenable(bool bState);

signals:
    /// The bar wants to play: the voice that is playing now has to stop.
    void signal_voice_stop();
    void signal_Bar_disenable(bool bState);

private:
    void slot_playe_stop();

    VoiceControlBarWidget* m_bar;
};
