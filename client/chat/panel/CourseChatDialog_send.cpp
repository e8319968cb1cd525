// Sending text and pictures.
#include "chat/panel/CourseChatDialog.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "chat/panel/CourseChatForm.h"
#include "chat/panel/PictureSender.h"
#include "foundation/session/DataCenter.h"
#include "foundation/widgets/FilePicker.h"
#include "foundation/widgets/Notices.h"

#include <QTextEdit>

void CourseChatDialog::sendChatMsg(const QJsonObject& msg, const QString& receivers)
{
    qDebug("CourseChatDialog::sendChatMsg");
    ChatClient::getInstance()->sendChatMsg(currentRoomId(), msg, receivers);
}

QJsonObject CourseChatDialog::newMessage(ChatType type, const QString& content) const
{
    return ChatClient::genCommonChatMsg(currentRoomId(), m_friendId, type, content);
}

bool CourseChatDialog::refusedByBan() const
{
    if (!m_muted)
        return false;
    showNotice("你已被禁言！");
    return true;
}

void CourseChatDialog::on_pushButtonSend_clicked()
{
    qDebug("CourseChatDialog::on_pushButtonSend_clicked");
    if (refusedByBan())
        return;
    const QString text = ui->textEdit->toPlainText();
    if (text.trimmed().isEmpty())
        return showNotice("不能发送空白信息");

    const QJsonObject msg = newMessage(ChatType::Text, DataCenter::instance()->maskSensitiveWords(text));
    if (m_oldestUuid.isEmpty())
        m_oldestUuid = envelope::uuid(msg);
    sendChatMsg(msg);
    ui->textEdit->clear();
}

void CourseChatDialog::on_textEdit_textChanged()
{
    const InputText typed{ui->textEdit->toPlainText(), ui->textEdit->textCursor().position()};
    const InputText kept = limitInput(typed);
    if (kept.text.size() == typed.text.size())
        return;

    ui->textEdit->setPlainText(kept.text);
    QTextCursor cursor = ui->textEdit->textCursor();
    cursor.setPosition(kept.cursor);
    ui->textEdit->setTextCursor(cursor);
}

void CourseChatDialog::on_PButtonPicture_clicked()
{
    qDebug("CourseChatDialog::on_PButtonPicture_clicked");
    if (refusedByBan())
        return;
    const QString path = pickPictureToOpen(this, "打开文件");
    if (path.isEmpty())
        return;
    if (isOversizedPicture(path))
        return showNotice("不能上传超过10M的图片！");
    slot_PicToChat(path, static_cast<int>(currentRoomId()));
}

void CourseChatDialog::on_PButtonCut_clicked()
{
    qDebug("CourseChatDialog::on_PButtonCut_clicked");
    if (!refusedByBan())
        emit Signal_CutPic();
}

void CourseChatDialog::slot_PicToChat(const QString& strPic, int nRoomId)
{
    qDebug("CourseChatDialog::slot_PicToChat");
    auto* sender = new PictureSender(nRoomId, this);
    connect(sender, &PictureSender::signal_failed, this, [] { showNotice("发送图片失败!"); });
    connect(sender, &PictureSender::signal_uploaded, this, [this](const QString& fileName) {
        // A ban may have come while the picture was chosen or on its way.
        if (!refusedByBan())
            sendChatMsg(newMessage(ChatType::Picture, fileName));
    });
    sender->send(strPic);
}
