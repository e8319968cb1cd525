// The two scenes of a class. The class giver switches them and the library tells the others; whoever joins a
// class asks the library and then the class giver which one runs.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDebug>

void ClassroomDialog::setUpScenes()
{
    connect(ui->PButtonMode, &QPushButton::clicked, this, &Self::on_PButtonMode_clicked);
    connect(this, &Self::signal_set_scene_ack, this, &Self::slot_set_scene_ack);
    connect(this, &Self::signal_ss_set_scene, this, &Self::slot_ss_set_scene);
    connect(this, &Self::signal_get_scene_ack, this, &Self::slot_get_scene_ack);
}

void ClassroomDialog::on_PButtonMode_clicked(bool checked)
{
    qDebug() << "ClassroomDialog::on_PButtonMode_clicked:checked=" << checked;
    hidePopUps();

    const Scene wanted = checked ? Scene::Teaching : Scene::Tutoring;
    if (!isClassRunning()) {
        m_ClassType = wanted; // The next class starts in it.
    } else if (m_signalling->set_scene(int(wanted)) == sigwire::Ok) {
        m_ClassType = wanted;
        ui->PButtonMode->setEnabled(false);
    }
    ui->showScene(m_ClassType);
    tellCloudDiskTheScene();
}

void ClassroomDialog::slot_set_scene_ack(int code)
{
    qDebug() << "ClassroomDialog::slot_set_scene_ack:code=" << code;
    ui->PButtonMode->setEnabled(true);
    if (code != sigwire::Ok) {
        // The room stays in the scene that it was in, and so must the button.
        m_ClassType = m_ClassType == Scene::Teaching ? Scene::Tutoring : Scene::Teaching;
        ui->showScene(m_ClassType);
        return;
    }

    StopShareMedia();
    muteStudents(bigAreaUsers());
    changeScene();
}

void ClassroomDialog::slot_ss_set_scene(int scene)
{
    qDebug() << "ClassroomDialog::slot_ss_set_scene:scene=" << scene;
    m_ClassType = sceneFromNumber(scene).value_or(m_ClassType);
    changeScene();
}

/// Moves a running class into the scene `m_ClassType`, which starts with an empty big area.
void ClassroomDialog::changeScene()
{
    if (m_ClassType == Scene::Teaching && holdsSpeakingRight())
        switchLaserOff();
    stopBigTiles();
    showScenePage();
    fitSecondCameraToScene();
    resetSidePanelMarkers();
    ChangeLeftMedia();
}

void ClassroomDialog::slot_get_scene_ack(int scene)
{
    qDebug() << "ClassroomDialog::slot_get_scene_ack:scene=" << scene;
    stopBigTiles(); // The library goes on to report what the big area shows.
    joinScene(scene);
}

void ClassroomDialog::mcu_312_dispose(int scene)
{
    qDebug() << "ClassroomDialog::mcu_312_dispose:scene=" << scene;
    if (sceneFromNumber(scene) == Scene::Tutoring)
        stopBigTiles();
    joinScene(scene);
}

/// Shows the scene that the class is found in and puts the own cameras on air.
void ClassroomDialog::joinScene(int scene)
{
    if (!isClassRunning())
        return; // It ended while the answer was on its way.

    m_ClassType = sceneFromNumber(scene).value_or(m_ClassType);
    showScenePage();
    resetSidePanelMarkers();

    if (ownRow()->IsForbidChecked())
        showNotice("你已被老师禁言！");
    else
        openOwnCameras();
}

void ClassroomDialog::showScenePage()
{
    if (m_ClassType == Scene::Tutoring) {
        ui->SWidget->setCurrentWidget(ui->SWPageBlackboard);
    } else {
        ui->SWidget->setCurrentWidget(ui->SWPageTeaching);
        SetMediaRightDisplay();
    }
    SetWidgetBottomDisplay();
    m_userList->UpdateRowButtons();
}

void ClassroomDialog::openOwnCameras()
{
    if (ownRow()->m_HasCamera1)
        slot_VideoOpen(session().uiId, MediaType::Camera1);
    fitSecondCameraToScene();
}

/// The own second camera is on air in the teaching scene only.
void ClassroomDialog::fitSecondCameraToScene()
{
    const WidgetUser* own = ownRow();
    const Medium camera{own->m_UserId, MediaType::Camera2};
    if (m_ClassType == Scene::Teaching) {
        if (own->m_HasCamera2 && !own->IsForbidChecked())
            slot_VideoOpen(camera.userId, camera.type);
    } else if (m_roomMedia.offers(camera) || m_mediaRequests.isOpening(camera)) {
        slot_VideoClose(camera.userId, camera.type);
    }
}
