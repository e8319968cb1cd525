// The menu of a message: delete, recall, and viewing, saving or sharing a picture.
#include "chat/panel/CourseChatDialog.h"

#include "chat/ChatClient.h"
#include "chat/ChatFiles.h"
#include "chat/messages/ChatMsgListItemWidget.h"
#include "chat/panel/CourseChatForm.h"
#include "chat/viewer/ShowRawImageDialog.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "foundation/widgets/FilePicker.h"
#include "foundation/widgets/Notices.h"

#include <QFileInfo>
#include <QListWidget>
#include <QMenu>

namespace {

constexpr int TeacherMemberType = 3;
constexpr char RemovedFlag[] = "3";

void finishSaving(bool fetched, const QString& cachedFile, const QString& target)
{
    if (!fetched || !copyReplacing(cachedFile, target))
        showNotice("图片保存失败！");
}

} // namespace

void CourseChatDialog::createActions()
{
    const auto makeAction = [this](const QString& text, void (CourseChatDialog::*slot)()) {
        auto* action = new QAction(text, this);
        // Queued, so that the menu is done before a question or a dialog runs its own event loop.
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
        return action;
    };
    m_actionRemove = makeAction("删除", &CourseChatDialog::slot_msg_control_remove);
    m_actionRecall = makeAction("撤回", &CourseChatDialog::slot_msg_control_recall);
    m_actionViewOriginal = makeAction("查看原图", &CourseChatDialog::slot_show_big_image);
    m_actionSaveAs = makeAction("另存为", &CourseChatDialog::slot_save_image);
    m_actionShare = makeAction("共享", &CourseChatDialog::slot_share_image);
}

ChatMsgListItemWidget* CourseChatDialog::selected_msg_item() const
{
    const QList<QListWidgetItem*> selection = ui->listWidgetMsgDisplay->selectedItems();
    return selection.isEmpty() ? nullptr : rowOf(selection.first());
}

void CourseChatDialog::slot_show_msg_control_menu()
{
    qDebug("CourseChatDialog::slot_show_msg_control_menu");
    m_menuRow = selected_msg_item();
    if (!m_menuRow)
        return;

    QMenu* menu = ui->messageMenu;
    menu->clear();
    if (session().ownCjuType == TeacherMemberType)
        menu->addAction(m_actionRemove);
    if (m_menuRow->getSendUserId() == session().uiId &&
        isRecallable(m_menuRow->getSendTime(), QDateTime::currentDateTime()))
        menu->addAction(m_actionRecall);
    if (m_menuRow->getMsgType() == ChatType::Picture) {
        menu->addActions({m_actionViewOriginal, m_actionSaveAs});
        if (m_isTeacher)
            menu->addAction(m_actionShare);
    }
    if (!menu->isEmpty())
        menu->popup(QCursor::pos());
}

void CourseChatDialog::slot_msg_control_recall()
{
    qDebug("CourseChatDialog::slot_msg_control_recall");
    if (!m_menuRow)
        return;
    slot_voice_stop();
    withdrawMessage(m_menuRow->getUuid(), ChatType::Recall,
                    QStringLiteral("%1撤回了一条消息").arg(session().nickName));
}

void CourseChatDialog::slot_msg_control_remove()
{
    qDebug("CourseChatDialog::slot_msg_control_remove");
    const QPointer<CourseChatDialog> alive(this);
    if (!m_menuRow || !askQuestion("是否删除此信息?", "确定", "取消") || !alive || !m_menuRow)
        return;
    if (m_menuRow->getMsgType() == ChatType::Voice)
        slot_voice_stop();
    withdrawMessage(m_menuRow->getUuid(), ChatType::TeacherDelete, "老师删除了一条消息");
}

/// The row is replaced, here as everywhere else, when the control message comes back.
void CourseChatDialog::withdrawMessage(const QString& uuid, ChatType how, const QString& noticeText)
{
    removeMsgRecordInDB(uuid);
    sendChatMsg(ChatClient::genControlMsg(currentRoomId(), uuid, noticeText, how, session().uiId,
                                          session().nickName, currentReceiverIdext()));
}

void CourseChatDialog::removeMsgRecordInDB(const QString& uuid)
{
    qDebug("CourseChatDialog::removeMsgRecordInDB");
    callService(Service::Cs, "courseChat", "saveOrUpdate", {{"uuid", uuid}, {"flag", RemovedFlag}}, this,
                &CourseChatDialog::slot_RemoveChatRecord_reply);
}

void CourseChatDialog::slot_RemoveChatRecord_reply(const QJsonObject& obj, void*)
{
    qDebug("CourseChatDialog::slot_RemoveChatRecord_reply");
    if (const auto error = replyError(obj, "请求失败！"))
        showNotice(*error);
}

void CourseChatDialog::slot_show_big_image()
{
    qDebug("CourseChatDialog::slot_show_big_image");
    if (!m_menuRow)
        return;
    ShowRawImageDialog viewer;
    connect(this, &CourseChatDialog::signal_SelfLogin, &viewer, &ShowRawImageDialog::slot_SelfLogin);
    connect(this, &QObject::destroyed, &viewer, &QDialog::reject);
    viewer.loadImage(static_cast<int>(currentRoomId()), m_menuRow->getSendUserId(), m_menuRow->getContent());
    viewer.exec();
}

void CourseChatDialog::slot_save_image()
{
    qDebug("CourseChatDialog::slot_save_image");
    if (!m_menuRow)
        return;
    const int senderId = m_menuRow->getSendUserId();
    const QString cachedFile =
        chatFilePath(static_cast<int>(currentRoomId()), senderId, m_menuRow->getContent());
    if (cachedFile.isEmpty())
        return finishSaving(false, {}, {});

    const QFileInfo file(cachedFile);
    const QString target =
        pickFileToSave(this, "图片另存为", "./" + file.completeBaseName(), "*." + file.suffix());
    if (target.isEmpty())
        return;
    if (QFileInfo::exists(cachedFile))
        return finishSaving(true, cachedFile, target);

    auto* download = new DownloadZk(currentRoomId(), senderId, cachedFile, this);
    connect(download, &DownloadZk::signal_DownloadComplete, this, [=](DownloadZk*, bool fetched) {
        download->disconnect(this);
        download->deleteLater();
        finishSaving(fetched, cachedFile, target);
    });
}

void CourseChatDialog::slot_share_image()
{
    qDebug("CourseChatDialog::slot_share_image");
    if (!m_menuRow)
        return;
    m_selectedItem = m_menuRow;
    accept();
}

QString CourseChatDialog::selectedMsgContent() const
{
    return m_selectedItem ? m_selectedItem->getContent() : QString();
}

int CourseChatDialog::selectedMsgSenderId() const
{
    return m_selectedItem ? m_selectedItem->getSendUserId() : -1;
}
