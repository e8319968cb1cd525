// The message list: stored, live and older messages, and what a recall or delete does to it.
#include "chat/panel/CourseChatDialog.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "chat/messages/ChatMsgFactory.h"
#include "chat/messages/ChatMsgImageWidget.h"
#include "chat/messages/ChatMsgInfoWidget.h"
#include "chat/messages/ChatMsgItemWidget.h"
#include "chat/messages/ChatMsgTextWidget.h"
#include "chat/messages/ChatMsgVoiceWidget.h"
#include "chat/panel/CourseChatForm.h"
#include "foundation/session/SessionGlobals.h"

#include <QDebug>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

/// The types that get a row, and those that replace one.
const QList<ChatType> RowTypes = {ChatType::Text, ChatType::Picture, ChatType::Voice, ChatType::ServiceText};
const QList<ChatType> ControlTypes = {ChatType::Recall, ChatType::TeacherDelete};

bool mayWithdraw(int userId, ChatType how, const ChatMsgListItemWidget& row)
{
    return userId == (how == ChatType::Recall ? row.getSendUserId() : session().roomTeacherId) && userId > 0;
}

} // namespace

void CourseChatDialog::slot_init()
{
    qDebug("CourseChatDialog::slot_init");
    m_storedMessagesShown = true;
    refreshMsgDisplay(m_roomId, m_friendId);
}

void CourseChatDialog::refreshMsgDisplay(uint roomId, int friendId)
{
    qDebug("CourseChatDialog::refreshMsgDisplay");
    clearMsgDisplayList();
    const ChatMsgRecords records =
        ChatClient::getInstance()->filterChatMsgRecord(roomId, friendId, RowTypes + ControlTypes);
    if (records.isEmpty())
        return ui->stackedWidget->setCurrentWidget(ui->pageLogo);

    const auto hasRow = [](const ChatMsgRecord& record) { return RowTypes.contains(record.msgType); };
    if (const auto oldest = std::find_if(records.crbegin(), records.crend(), hasRow);
        oldest != records.crend())
        anchorHistoryAt(*oldest);
    for (auto record = records.crbegin(); record != records.crend(); ++record)
        handleChatMsg(*record, true);

    ui->stackedWidget->setCurrentWidget(ui->pageMsgDisplay);
    ui->pushButtonMoreMsg->setVisible(records.size() >= ChatClient::HistoryPageSize);
    followNewestRow();
}

void CourseChatDialog::clearMsgDisplayList()
{
    qDebug("CourseChatDialog::clearMsgDisplayList");
    slot_voice_stop();
    m_voiceRows.clear();
    m_menuRow.clear();
    ui->listWidgetMsgDisplay->clear();
}

void CourseChatDialog::handleChatMsg(const ChatMsgRecord& record, bool append, bool forceTime)
{
    qDebug() << "CourseChatDialog::handleChatMsg" << record.sendTime;
    if (ControlTypes.contains(record.msgType))
        return applyControlMsg(record.sendUserId, record.msgType, record.msg);
    if (!RowTypes.contains(record.msgType))
        return;

    QListWidget* list = ui->listWidgetMsgDisplay;
    QWidget* row = showChatMsg(record, forceTime);
    auto* item = new QListWidgetItem;
    item->setSizeHint({0, row->height()}); // The list stretches its rows to its own width.
    list->insertItem(append ? list->count() : 0, item);
    list->setItemWidget(item, row);
}

QWidget* CourseChatDialog::showChatMsg(const ChatMsgRecord& record, bool forceTime)
{
    qDebug("CourseChatDialog::showChatMsg");
    const bool other = record.sendUserId != session().uiId;
    const std::unique_ptr<ChatMsgFactory> factory = createChatMsgFactory();

    ChatMsgItemWidget* row = factory->createItemWidget(other);
    row->init(record.sendTime, record.sendUserId, record.msg,
              forceTime || m_timeLabels.labels(record.sendTime));

    ChatMsgContentWidget* content = nullptr;
    if (record.msgType == ChatType::Picture)
        content = factory->createImageWidget(other);
    else if (record.msgType == ChatType::Voice)
        content = factory->createVoiceWidget(other);
    else
        content = factory->createTextWidget(other);
    content->init(record.msgType, record.msg, record.readState, true);

    if (auto* voice = qobject_cast<ChatMsgVoiceWidget*>(content))
        adoptVoiceRow(voice, row->getUuid());
    row->setContentWidget(content);
    return row;
}

void CourseChatDialog::adoptVoiceRow(ChatMsgVoiceWidget* voice, const QString& uuid)
{
    connect(voice, &ChatMsgVoiceWidget::signal_voice_stop, this, &CourseChatDialog::slot_voice_stop);
    connect(this, &CourseChatDialog::signal_btn_disenable, voice, &ChatMsgVoiceWidget::slot_btn_disenable);
    voice->slot_btn_disenable(m_recording == Recording::Idle);
    m_voiceRows.insert(voice, uuid);
}

void CourseChatDialog::applyControlMsg(int sendUserId, ChatType msgType, const QJsonObject& msg)
{
    qDebug("CourseChatDialog::applyControlMsg");
    const auto control = envelope::control(msg);
    if (!control)
        return;

    ChatClient* client = ChatClient::getInstance();
    QListWidgetItem* item = itemWithUuid(control->targetUuid);
    if (item && mayWithdraw(sendUserId, msgType, *rowOf(item))) {
        client->removeChatMsgRecord(currentRoomId(), m_friendId, control->targetUuid);
        replaceByNotice(item, sendUserId, msg);
    }
    client->removeChatMsgRecord(currentRoomId(), m_friendId, envelope::uuid(msg));
}

void CourseChatDialog::replaceByNotice(QListWidgetItem* item, int sendUserId, const QJsonObject& msg)
{
    const ChatMsgListItemWidget* row = rowOf(item);
    slot_voice_stop();
    m_voiceRows.remove(row->contentWidget());
    if (m_menuRow == row)
        m_menuRow.clear();

    auto* notice = new ChatMsgInfoWidget(this);
    notice->init(QDateTime::currentDateTime(), sendUserId, msg, false);
    item->setSizeHint({0, notice->height()});
    item->setSelected(false);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    ui->listWidgetMsgDisplay->setItemWidget(item, notice); // The list deletes the old row.
}

QListWidgetItem* CourseChatDialog::itemWithUuid(const QString& uuid) const
{
    for (int i = 0; i < ui->listWidgetMsgDisplay->count(); ++i) {
        QListWidgetItem* item = ui->listWidgetMsgDisplay->item(i);
        const ChatMsgListItemWidget* row = rowOf(item);
        if (row->getUuid() == uuid && row->contentWidget())
            return item;
    }
    return nullptr;
}

ChatMsgListItemWidget* CourseChatDialog::rowOf(QListWidgetItem* item) const
{
    return static_cast<ChatMsgListItemWidget*>(ui->listWidgetMsgDisplay->itemWidget(item));
}

void CourseChatDialog::followNewestRow()
{
    ui->listWidgetMsgDisplay->setCurrentRow(ui->listWidgetMsgDisplay->count() - 1);
    ui->listWidgetMsgDisplay->scrollToBottom();
}

void CourseChatDialog::slot_course_chat_msg_received(uint roomId, const QDateTime& sendTime, uint sendUserId,
                                                     ChatType msgType, const QJsonObject& obj)
{
    qDebug("CourseChatDialog::slot_course_chat_msg_received");
    // What comes before the first display is in the store, and is shown with it.
    if (roomId != currentRoomId() || !m_storedMessagesShown)
        return;

    const int sender = static_cast<int>(sendUserId);
    handleChatMsg({sendTime, sender, msgType, sender == session().uiId, obj}, true);
    if (ui->stackedWidget->currentWidget() != ui->pageMsgDisplay) {
        ui->stackedWidget->setCurrentWidget(ui->pageMsgDisplay);
        ui->pushButtonMoreMsg->hide();
    }
    if (!ui->PButtonLock->isChecked())
        followNewestRow();
}

/// A message that came live has no history id, but the service knows its uuid.
void CourseChatDialog::anchorHistoryAt(const ChatMsgRecord& oldest)
{
    const int historyId = envelope::number(oldest.msg, "ccrId");
    m_maxMsgId = historyId > 0 ? historyId : -1;
    m_oldestUuid = envelope::uuid(oldest.msg);
}

void CourseChatDialog::on_pushButtonMoreMsg_clicked()
{
    qDebug("CourseChatDialog::on_pushButtonMoreMsg_clicked");
    ui->pushButtonMoreMsg->setEnabled(false);
    ChatClient::getInstance()->loadCourseHistoryChatRecordNextPage(
        static_cast<int>(m_roomId), ChatClient::HistoryPageSize, m_oldestUuid, m_maxMsgId);
}

void CourseChatDialog::slot_course_chat_msg_loaded(int ciId, int index, int nLastHistoryMsg)
{
    qDebug("CourseChatDialog::slot_course_chat_msg_loaded:nLastHistoryMsg=%d", nLastHistoryMsg);
    const bool isLastPage = nLastHistoryMsg != -1;
    ui->pushButtonMoreMsg->setVisible(!isLastPage);
    ui->pushButtonMoreMsg->setEnabled(true);
    if (ciId != static_cast<int>(m_roomId) || index < 1)
        return;

    // Newer to older, each on top of the one before. The very first message always shows its time.
    const ChatMsgRecords page = ChatClient::getInstance()->getChatMsgRecord(m_roomId).mid(index);
    for (int i = 0; i < page.size(); ++i) {
        anchorHistoryAt(page[i]);
        handleChatMsg(page[i], false, isLastPage && i == page.size() - 1);
    }
}

void CourseChatDialog::on_PButtonClearDisplay_clicked()
{
    qDebug("CourseChatDialog::on_PButtonClearDisplay_clicked");
    clearMsgDisplayList();
    ui->stackedWidget->setCurrentWidget(ui->pageLogo);
}

void CourseChatDialog::on_PButtonLock_clicked()
{
    qDebug("CourseChatDialog::on_PButtonLock_clicked");
    ui->PButtonLock->setToolTip(ui->PButtonLock->isChecked() ? "退出消息锁定" : "消息锁定");
}
