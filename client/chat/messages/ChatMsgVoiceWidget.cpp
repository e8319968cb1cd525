/*
 * Passes signals between the play bar of one voice message and whoever owns the row. The bar's
 * request to play leaves as signal_voice_stop, and permission to play comes in through
 * slot_btn_disenable. Playback itself is left to the bar.
 */
#include "chat/messages/ChatMsgVoiceWidget.h"

#include "chat/ChatEnvelope.h"
#include "chat/voice/VoiceControlBarWidget.h"

ChatMsgVoiceWidget::ChatMsgVoiceWidget(QWidget* parent, bool other)
    : ChatMsgContentWidget(parent), m_bar(new VoiceControlBarWidget(this))
{
    resize(300, 28);
    m_bar->setObjectName(other ? "widgetControlbar_2" : "widgetControlbar");
    placeElement(m_bar, other);
    connect(m_bar, &VoiceControlBarWidget::signal_play_stop, this, &ChatMsgVoiceWidget::slot_playe_stop);
    connect(this, &ChatMsgVoiceWidget::signal_Bar_disenable, m_bar,
            &VoiceControlBarWidget::slot_Bar_disenable);
}

void ChatMsgVoiceWidget::init(ChatType type, const QJsonObject& msg, bool readState, bool courseMode)
{
    ChatMsgContentWidget::init(type, msg, readState, courseMode);
    // The uuid is taken from the message here, so the bar is handed its identity along with the
    // content and read state.
    m_bar->init(msg, readState, envelope::uuid(msg));
}

void ChatMsgVoiceWidget::StopVoiceControl()
{
    qDebug("WidgetChatMsgVoiceInLeft::StopVoiceControl()");
    m_bar->StopVoice();
}

void ChatMsgVoiceWidget::slot_btn_disenable(bool bState)
{
    // Reaches the bar through the connection made in the constructor, with the value unchanged.
    emit signal_Bar_disenable(bState);
}

void ChatMsgVoiceWidget::slot_playe_stop()
{
    emit signal_voice_stop();
}
