// The chat panel. Each opening makes a panel, runs it modally over the classroom and deletes it again.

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
#include <QTimer>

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
    // A panel opened on the way out would keep the classroom's own modal run from ending.
    if (m_departure.isLeaving())
        return;
    hidePopUps();
    ui->PButtonAnswer->setChecked(true);
    ui->PButtonAnswer->setEnabled(false);
    if (m_chatPanel)
        return;

    const QPointer<CourseChatDialog> panel = createChatPanel();
    // The panel lies inside the classroom's window, so showing it gives it neither the top nor the keyboard.
    QTimer::singleShot(0, panel, [panel] {
        panel->raise();
        panel->setFocus();
    });
    const QPointer<ClassroomDialog> alive(this);
    const int result = panel->exec();
    if (!alive)
        return;

    if (result == QDialog::Accepted && panel && maySharePictures()) {
        const board::PictureRef picture{board::PictureFile, panel->selectedMsgContent(),
                                        panel->selectedMsgSenderId()};
        putOnBoard(board::pictureMessage(picture, false, session().uiId));
    }
    delete panel;
    m_chatPanel.clear();
    ui->PButtonAnswer->setChecked(false);
    ui->PButtonAnswer->setEnabled(true);

    // The next panel starts from the newest page again.
    ChatClient::ClearChatMsgRecord();
    if (!m_departure.isLeaving())
        ChatClient::getInstance()->loadCourseChatRecordFirstPage(m_info.ciId);
}

CourseChatDialog* ClassroomDialog::createChatPanel()
{
    auto* panel = new CourseChatDialog(this);
    m_chatPanel = panel;
    connect(this, &Self::signal_SelfLogin, panel, &CourseChatDialog::slot_SelfLogin);
    // Leaving closes what the panel runs too, or its modal run, and so the classroom's, would not end.
    connect(this, &Self::signal_roomLeft, panel, &CourseChatDialog::slot_SelfLogin);
    const WidgetUser* own = ownRow();
    panel->setMute(own && own->IsForbidChecked());
    panel->init(m_info.ciId, 0, m_userList->GetTeacherUserId(), maySharePictures());
    panel->SetClassMode(int(m_ClassType));
    connect(panel, &CourseChatDialog::Signal_CutPic, this, &Self::slot_ClassCutPic);
    connect(this, &Self::Signal_PicToChat, panel, &CourseChatDialog::slot_PicToChat);
    panel->move(width() - panel->width() - panelMargin, std::max((height() - panel->height()) / 2, 0));
    return panel;
}

/// The teaching scene has no chat. Hiding a modal panel would end its run anyway: close it as the user would.
void ClassroomDialog::fitChatToScene()
{
    if (m_chatPanel && ui->PButtonAnswer->isHidden())
        m_chatPanel->reject();
    else
        updateChatRights();
}

/// A ban, the speaking right and the scene can all change while the panel runs.
void ClassroomDialog::updateChatRights()
{
    if (!m_chatPanel)
        return;
    const WidgetUser* own = ownRow();
    m_chatPanel->setMute(own && own->IsForbidChecked());
    m_chatPanel->setTeacher(maySharePictures());
    m_chatPanel->SetClassMode(int(m_ClassType));
}
