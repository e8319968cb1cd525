// The chat panel. It lies over the classroom, which stays usable, and is made anew for each opening.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "chat/panel/CourseChatDialog.h"
#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "whiteboard/BoardProtocol.h"

#include <QDebug>
#include <QPushButton>

namespace {

constexpr int panelMargin = 20;

bool maySharePictures()
{
    return isClassRunning() && holdsSpeakingRight();
}

} // namespace

void ClassroomDialog::setUpChat()
{
    connect(ui->PButtonAnswer, &QPushButton::clicked, this, &Self::on_PButtonAnswer_clicked);
}

void ClassroomDialog::on_PButtonAnswer_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonAnswer_clicked";
    hidePopUps();
    ui->PButtonAnswer->setChecked(true);
    ui->PButtonAnswer->setEnabled(false);
    if (!m_chatPanel)
        createChatPanel();

    m_chatPanel->show();
    m_chatPanel->raise();
    m_chatPanel->setFocus();
}

void ClassroomDialog::createChatPanel()
{
    auto* panel = new CourseChatDialog(this);
    m_chatPanel = panel;
    panel->init(m_info.ciId, 0, m_userList->GetTeacherUserId(), maySharePictures());
    panel->move(width() - panel->width() - panelMargin, std::max((height() - panel->height()) / 2, 0));
    updateChatRights();

    connect(this, &Self::signal_SelfLogin, panel, &CourseChatDialog::slot_SelfLogin);
    connect(this, &Self::signal_roomLeft, panel, &QDialog::reject);
    connect(this, &Self::Signal_PicToChat, panel, &CourseChatDialog::slot_PicToChat);
    connect(panel, &CourseChatDialog::Signal_CutPic, this, &Self::slot_ClassCutPic);
    connect(panel, &QDialog::finished, this, &Self::chatPanelClosed);
}

/// The teaching scene has no chat; an open panel waits there, hidden, for the board to come back.
void ClassroomDialog::fitChatToScene()
{
    if (!m_chatPanel)
        return;
    m_chatPanel->setVisible(!ui->PButtonAnswer->isHidden());
    updateChatRights();
}

/// A ban, the speaking right and the scene can all change while the panel is open.
void ClassroomDialog::updateChatRights()
{
    if (!m_chatPanel)
        return;
    const WidgetUser* own = ownRow();
    m_chatPanel->setMute(own && own->IsForbidChecked());
    m_chatPanel->setTeacher(maySharePictures());
    m_chatPanel->SetClassMode(int(m_ClassType));
}

void ClassroomDialog::chatPanelClosed(int result)
{
    if (result == QDialog::Accepted && maySharePictures()) {
        const board::PictureRef picture{board::PictureFile, m_chatPanel->selectedMsgContent(),
                                        m_chatPanel->selectedMsgSenderId()};
        putOnBoard(board::pictureMessage(picture, false, session().uiId));
    }

    m_chatPanel->disconnect(this);
    m_chatPanel->deleteLater();
    m_chatPanel.clear();
    ui->PButtonAnswer->setChecked(false);
    ui->PButtonAnswer->setEnabled(true);

    // The next panel starts from the newest page again.
    ChatClient::ClearChatMsgRecord();
    if (!m_departure.isLeaving())
        ChatClient::getInstance()->loadCourseChatRecordFirstPage(m_info.ciId);
}
