// The cloud disk inside the classroom, and where what is shared from it goes: pictures and documents to the
// board, sound and video to the player.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "classroom/ClassroomForm.h"
#include "clouddisk/CloudDiskForm.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/FilePicker.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDebug>

namespace {

/// The cloud types that can be shared: what the board shows in tutoring, what can be played in teaching.
QString shareableTypes(Scene scene)
{
    // Tested before the scene, because without a running class neither list applies.
    if (!isClassRunning())
        return {};
    return scene == Scene::Tutoring ? "1,2,3,4,5" : "1,7,8,9";
}

} // namespace

void ClassroomDialog::setUpCloudDisk()
{
    m_cloudMask = make(this, "cloudMask");
    m_cloudMask->hide();
    // As a child of the mask the disk can be seen only while the mask is shown, and its position
    // counts from the mask's corner.
    m_cloudDisk = new CloudDiskForm(m_cloudMask);
    m_cloudDisk->hide();

    connect(ui->PButtonCloud, &QPushButton::clicked, this, &Self::on_PButtonCloud_clicked);
    connect(ui->PButtonSharePicture, &QPushButton::clicked, this, &Self::on_PButtonSharePicture_clicked);
    connect(this, &Self::signal_CloudPicture, ui->SWPageBlackboard, &WidgetBlackboard::slot_CloudPicture);
    connect(this, &Self::signal_PButtonSharePicture_clicked, ui->SWPageBlackboard,
            &WidgetBlackboard::slot_PButtonSharePicture_clicked);
    connect(ChatClient::getInstance(), &ChatClient::signal_clouddisk_changed, this,
            &Self::slot_clouddisk_changed);

    // The signal and the slot both have two overloads, so each pair must be picked by its argument
    // types. This one carries documents, the next one single files with their type.
    connect(m_cloudDisk, qOverload<int, int, const QString&, int>(&CloudDiskForm::signal_cloud_share), this,
            qOverload<int, int, const QString&, int>(&Self::slot_cloud_share));
    connect(m_cloudDisk, qOverload<int, const QString&, const QString&>(&CloudDiskForm::signal_cloud_share),
            this, qOverload<int, const QString&, const QString&>(&Self::slot_cloud_share));
    // This is how closing the disk takes the mask down, which hideCloudDisk() relies on.
    connect(m_cloudDisk, &CloudDiskForm::Signal_Clolse_CloudDisk, this, &Self::slot_ShowMarkDialog_clicked);
    // A login elsewhere and leaving the room end in the same slot, so the disk reacts to both
    // alike.
    connect(this, &Self::signal_SelfLogin, m_cloudDisk, &CloudDiskForm::slot_SelfLogin);
    connect(this, &Self::signal_roomLeft, m_cloudDisk, &CloudDiskForm::slot_SelfLogin);
}

void ClassroomDialog::on_PButtonCloud_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonCloud_clicked";
    hidePopUps();
    // The click has toggled the button, but the open disk is not shown as a state of it.
    ui->PButtonCloud->setChecked(false);

    // Read once for each opening: the types and rights passed below stay as they were if the class
    // starts or ends while the disk is open.
    const bool running = isClassRunning();
    m_cloudDisk->initClassroomData(m_info.ciId, m_info.tiId, shareableTypes(m_ClassType), !running, running,
                                   true, running);
    m_cloudDisk->init(true, session().ownCjuType);
    m_cloudDisk->SetRefreshTimerEnabled(true);
    slot_ShowMarkDialog_clicked(true);
    // The mask covers the whole classroom, so both share one coordinate system. In a classroom of
    // 1200 by 800 a disk of 800 by 600 goes to 599 - 399 = 200 and 399 - 299 = 100.
    m_cloudDisk->move(rect().center() - m_cloudDisk->rect().center());
    m_cloudDisk->show();
}

void ClassroomDialog::slot_ShowMarkDialog_clicked(bool bState)
{
    // Fitted at each call, since the classroom may have changed its size since the mask was last
    // shown.
    m_cloudMask->setGeometry(rect());
    m_cloudMask->raise();
    m_cloudMask->setVisible(bState);
}

void ClassroomDialog::hideCloudDisk()
{
    m_cloudDisk->close(); // Not hide(): closing also ends its preview and takes the mask down.
}

void ClassroomDialog::tellCloudDiskTheScene()
{
    m_cloudDisk->SetTeacherMode(int(m_ClassType));
}

void ClassroomDialog::slot_clouddisk_changed(int parentId)
{
    qDebug() << "ClassroomDialog::slot_clouddisk_changed:parentId=" << parentId;
    showNotice("录像已上传至云盘");
}

// ---- Sharing ----

void ClassroomDialog::on_PButtonSharePicture_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonSharePicture_clicked";
    hidePopUps();
    // An empty path means that no picture was picked, and then nothing is sent to the board.
    const QString path = pickPictureToOpen(this);
    if (!path.isEmpty())
        emit signal_PButtonSharePicture_clicked(path);
}

void ClassroomDialog::slot_cloud_share(int roomId, int uiId, const QString& startFileName, int fileNameCount)
{
    qDebug() << "ClassroomDialog::slot_cloud_share:roomId=" << roomId << ",uiId=" << uiId
             << ",startFileName=" << startFileName << ",fileNameCount=" << fileNameCount;
    shareDocument(roomId, uiId, startFileName, fileNameCount);
}

void ClassroomDialog::slot_cloud_share(int type, const QString& fdfs_path, const QString& FileName)
{
    qDebug() << "ClassroomDialog::slot_cloud_share:type=" << type << ":fdfs_path=" << fdfs_path
             << ",FileName=" << FileName;
    // The class can end while the disk is still open, so the types given at its opening are not
    // enough to rule out a late share.
    if (fdfs_path.isEmpty() || !isClassRunning())
        return;
    // Pictures reach the board through the signal connected in setUpCloudDisk(); any other type is
    // handed to the player.
    if (type == ResourcePicture)
        emit signal_CloudPicture(fdfs_path);
    else
        shareMediaFile({type, fdfs_path, FileName});
}
