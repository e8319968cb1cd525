// The settings button: goes off air, runs the device test, and comes back with the devices chosen there.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/devices/DialogEquipmentTesting.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QDebug>
#include <QPushButton>

void ClassroomDialog::setUpDeviceTest()
{
    connect(ui->PButtonSet, &QPushButton::clicked, this, &Self::on_PButtonSet_clicked);
}

void ClassroomDialog::on_PButtonSet_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonSet_clicked";
    if (const QString refusal = deviceTestRefusal(); !refusal.isEmpty())
        return showNotice(refusal);

    hidePopUps();
    ui->PButtonSet->setEnabled(false);
    // The room hears of the test before the own media close.
    slot_sendMcuMsg(classroomMessage(MessageType::DeviceTestStarted));
    if (const WidgetUser* own = ownRow(); own && !own->IsForbidChecked())
        closeAllMediaOf(own->m_UserId);

    // exec() runs an event loop in which the classroom can be deleted; after that no member may be
    // touched.
    const QPointer<ClassroomDialog> alive(this);
    m_deviceTest = new DialogEquipmentTesting;
    centerOn(m_deviceTest, centerOf(this));
    m_deviceTest->exec();
    if (!alive)
        return;

    closeDeviceTest();
    ui->PButtonSet->setEnabled(true);
    if (!m_departure.isLeaving())
        applyDeviceChoices();
}

// Returns the first reason that applies, or an empty text when the test may run. During a
// recording with a shared file the user reads only about the recording.
QString ClassroomDialog::deviceTestRefusal() const
{
    if (IsPageRecording())
        return "录播中，不可设置！";
    if (m_mediaShare.hasPlayer())
        return "共享中，不可设置！";
    if (bigAreaUsers().contains(session().uiId))
        return "当前处于大视频中，不可设置！";
    return {};
}

void ClassroomDialog::applyDeviceChoices()
{
    // Comes first, so that the cameras and the microphone opened below are the newly chosen ones.
    selectDevices();
    slot_sendMcuMsg(
        classroomMessage(MessageType::DeviceTestEnded, {{"mediaType", QString::number(m_ownMedia)}}));

    // The ban is looked up anew, since it can change while the test is open. A banned user's
    // cameras stay closed.
    if (const WidgetUser* own = ownRow(); own && !own->IsForbidChecked())
        openOwnCameras();
    if (givesClass())
        slot_AudioInOpen(session().uiId);
}

// Called after the test's own run and also by slot_get_classing_user_ack(), when a class begins
// during the test.
void ClassroomDialog::closeDeviceTest()
{
    // Deleting a dialog ends its modal run.
    delete m_deviceTest;
}
