// Starting and stopping the class, hearing that somebody else did, and the clock with its heartbeat.
// The own start and stop go to the course service first and to the signalling library second.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/ToolBars.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "classroom/session/NetworkProbe.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/BoardProtocol.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDebug>

// The start and the stop of the own user each pass through three steps: StartStopClass() asks the
// course service, the reply slot passes it on to the signalling library, and the matching ack slot
// changes the state of the room.
void ClassroomDialog::setUpClass()
{
    connect(ui->PButtonStartStop, &QPushButton::clicked, this, &Self::on_PButtonStartStop_clicked);
    connect(this, &Self::signal_start_class_ack, this, &Self::slot_start_class_ack);
    connect(this, &Self::signal_stop_class_ack, this, &Self::slot_stop_class_ack);
    connect(this, &Self::signal_ss_start_class, this, &Self::slot_ss_start_class);
    connect(this, &Self::signal_ss_stop_class, this, &Self::slot_ss_stop_class);
    connect(this, &Self::signal_get_class_state_ack, this, &Self::slot_get_class_state_ack);
    connect(this, &Self::signal_get_classing_user_ack, this, &Self::slot_get_classing_user_ack);

    m_networkProbe = new NetworkProbe(m_info.mcuIp, this);
    connect(m_networkProbe, &NetworkProbe::measured, this,
            [this](NetworkQuality quality) { ui->showNetworkPicture(qualityName(quality)); });

    // Ticks every second from here on, with or without a class, because the tick also drives the
    // tool bars, the audio check and the heartbeat.
    tDuration = makeTimer("tDuration", 1000, false, &Self::slot_tDuration_timeout);
    tDuration->start();
}

// The button has already toggled when the click arrives, so `checked` is the state that the user
// asks for: true to start the class, false to stop it.
void ClassroomDialog::on_PButtonStartStop_clicked(bool checked)
{
    qDebug() << "ClassroomDialog::on_PButtonStartStop_clicked:checked=" << checked;
    if (!checked) {
        // Unchecked means that a stop is wanted, which it is not before the user has said so.
        ui->PButtonStartStop->setChecked(true);
        // The question runs its own event loop, in which the classroom can be deleted. `alive` is
        // tested after the answer and before any member is touched.
        const QPointer<ClassroomDialog> alive(this);
        if (!askQuestion("是否结束上课?") || !alive)
            return;
        // setChecked() emits no clicked(), so neither this call nor the one before the question
        // enters the slot again.
        ui->PButtonStartStop->setChecked(false);
    }
    // Asked after the question, since leaving may have begun while it was open.
    if (!m_departure.isLeaving())
        StartStopClass(checked);
}

void ClassroomDialog::StartStopClass(bool IfStart)
{
    qDebug() << "ClassroomDialog::StartStopClass:IfStart=" << IfStart;
    ui->PButtonStartStop->setEnabled(false);

    QJsonObject params{{"ciId", m_info.ciId}, {"uiId", session().uiId}};
    if (IfStart) {
        qDebug() << "ClassroomDialog::StartStopClass:strParam=" << forLog(params);
        callService(Service::Rms, "course", "openClass", params, this, &Self::slot_StartClass_reply);
    } else if (IsPageRecording()) {
        // While the recording page is on, no stop goes to the service and m_isStopping stays
        // untouched, so a later call can still get through to the branch below.
        stopRecordingFirst();
    } else if (!std::exchange(m_isStopping, true)) {
        // exchange() hands back the old flag: the first stop gets false and sends its request, a
        // second one before the answer gets true and sends nothing. failToStop() and a successful
        // slot_stop_class_ack() clear the flag.
        params["isOnline"] = "0";
        callService(Service::Rms, "course", "stopClass", params, this, &Self::slot_StopClass_reply);
    }
}

void ClassroomDialog::slot_StartClass_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_StartClass_reply:obj=" << forLog(obj);
    if (m_departure.isLeaving())
        return;
    if (const auto error = replyError(obj, "网络异常，开课失败！")) {
        ui->showClassRunning(false);
        return showNotice(*error);
    }
    // Nothing of the class is set up yet. That waits for slot_start_class_ack(), so a refusal by
    // the library leaves only the button to put back.
    m_signalling->start_class(int(m_ClassType));
}

// Unlike the reply to a start, this one is followed up while the user is leaving, because
// slot_stop_class_ack() is what logs out at the end of the chain.
void ClassroomDialog::slot_StopClass_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_StopClass_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, "网络异常！"))
        return failToStop(*error);
    m_signalling->stop_class(session().uiId);
}

void ClassroomDialog::failToStop(const QString& notice)
{
    // If the flag stayed set, StartStopClass() would swallow each later attempt to stop.
    m_isStopping = false;
    ui->showClassRunning(true);
    // The notice of a leave that the service forced must not be pushed aside.
    if (m_departure.reason() == LeaveReason::None || m_departure.reason() == LeaveReason::ClosedByUser)
        showNotice(notice);
}

void ClassroomDialog::slot_start_class_ack(int code)
{
    qDebug() << "ClassroomDialog::slot_start_class_ack:code=" << code;
    // Serves both outcomes: Ok shows the class as running, any other code takes the button back
    // before the notice appears.
    ui->showClassRunning(code == sigwire::Ok);
    if (code != sigwire::Ok)
        return showNotice("开课失败！");

    const int ownId = session().uiId;
    slot_sendMcuMsg(board::sizeMessage(board::localBoardSize(), ownId));
    m_clock.start(QDateTime::currentDateTime());
    // The own user gives this class. For a class given by somebody else
    // slot_get_classing_user_ack() fills the same field, and resetAfterClass() sets it back to
    // nobody.
    session().roomTeacherId = ownId;

    ui->sWidgetHandup->setCurrentWidget(ui->pHandupCount);
    ui->SWidgetRecord->setCurrentWidget(ui->PageRecord);
    setAllVisible(
        {ui->LabelTopSplit1, ui->LabelTopSplit2, ui->SWidgetRecord, ui->LabelTopSplit3, ui->sWidgetHandup},
        true);
    m_userList->SetCompactLayout(false);
    m_userList->UpdateRowButtons();

    openOwnCameras();
    slot_AudioInOpen(ownId);

    resetSidePanelMarkers();
    tellCloudDiskTheScene();
    m_signalling->start_tag();
}

void ClassroomDialog::slot_stop_class_ack(int code)
{
    qDebug() << "ClassroomDialog::slot_stop_class_ack:code=" << code;
    if (code != sigwire::Ok)
        return failToStop("网络异常！");

    m_isStopping = false;
    endRecording();
    ui->showClassRunning(false);
    // Whoever gave the class may start another, so these controls come into view.
    // slot_ss_stop_class() hides the same five widgets when somebody else ended it.
    setAllVisible(
        {ui->LabelTopSplit1, ui->PButtonMode, ui->PButtonStartStop, ui->LabelTopSplit4, ui->PButtonUserList},
        true);
    m_userList->SetCompactLayout(true);
    resetAfterClass();

    // When the stop is part of leaving, the logout waits until the library has confirmed the stop
    // and the room has been reset.
    if (m_departure.isLeaving())
        m_signalling->logout();
}

// The user id serves the log only; the reset is the same whoever ended the class.
void ClassroomDialog::slot_ss_stop_class(int uid)
{
    qDebug() << "ClassroomDialog::slot_ss_stop_class:uid=" << uid;
    setAllVisible(
        {ui->LabelTopSplit1, ui->PButtonMode, ui->PButtonStartStop, ui->LabelTopSplit4, ui->PButtonUserList},
        false);
    resetAfterClass();
}

/// What the end of a class undoes, whoever gave it.
void ClassroomDialog::resetAfterClass()
{
    // Asked while the speaker is still set, because setSpeaker(nobody) on the next step leaves no
    // holder of the right.
    if (holdsSpeakingRight())
        switchLaserOff();
    setSpeaker(nobody);
    StopShareMedia();
    m_mediaRequests.clear();
    // A clock left running would make the next tick of slot_tDuration_timeout() show the duration
    // label again after it is hidden below.
    m_clock.stop();
    session().roomTeacherId = nobody;

    setAllVisible({ui->LabelTopSplit2, ui->SWidgetRecord, ui->LabelTopSplit3, ui->sWidgetHandup,
                   ui->LabelTopSplit6, ui->LabelDuration},
                  false);
    m_userList->InitAllMedia();
    m_userList->UpdateRowButtons();

    InitAllMediaStatus();
    resetSidePanelMarkers();
    SetWidgetMediaAllDisplay();
    setAllVisible({ui->WidgetMediaAll, ui->PButtonMediaHideShow}, false);
    ui->SWPageBlackboard->GraffitiInitAgain();
    ui->SWidget->setCurrentWidget(ui->SWPageNone);

    stopTrophies();
    hidePopUps();
    SetWidgetBottomDisplay();
}

// Neither argument is used beyond the log. The giver and the scene are asked of the library, and
// the room is arranged in slot_get_classing_user_ack().
void ClassroomDialog::slot_ss_start_class(int uid, int scene)
{
    qDebug().nospace() << "ClassroomDialog::slot_ss_start_class:uid=" << uid << ",scene=" << scene;
    // A cloud disk that is open now was set up when no class was running, with nothing to share;
    // it has to be opened anew to get the right types.
    hideCloudDisk();
    m_clock.start(QDateTime::currentDateTime());
    m_signalling->get_classing_user();
    m_signalling->get_scene();
}

void ClassroomDialog::slot_get_classing_user_ack(int code, int uid)
{
    qDebug().nospace() << "ClassroomDialog::slot_get_classing_user_ack:code=" << code << ",uid=" << uid;
    if (code != sigwire::Ok)
        return;

    // Comes before ChangeLeftMedia(), which needs to know the giver.
    session().roomTeacherId = uid;
    // A test still open would hold up the user in its modal run. Ending it lets
    // on_PButtonSet_clicked() go on and apply the devices.
    closeDeviceTest();
    setAllVisible({ui->LabelTopSplit1, ui->PButtonMode, ui->PButtonStartStop, ui->PButtonCloud}, false);
    showSidePanelButton();
    ChangeLeftMedia(); // The cameras that were there before did not know whose to pin.
    ui->sWidgetHandup->setCurrentWidget(ui->pHandup);
    setAllVisible({ui->LabelTopSplit3, ui->sWidgetHandup}, true);

    // Catch up with the class: its scene and start time, and what is on the board.
    const QString giver = QString::number(uid);
    slot_sendMcuMsg(classroomMessage(MessageType::ClassStateRequest), giver);
    slot_sendMcuMsg(board::makeMessage(board::MessageType::SizeRequest, session().uiId), giver);
    slot_sendMcuMsg(board::makeMessage(board::MessageType::ContentRequest, session().uiId), giver);
}

void ClassroomDialog::slot_get_class_state_ack(int state, int scene)
{
    qDebug().nospace() << "ClassroomDialog::slot_get_class_state_ack:state=" << state << ",scene=" << scene;
    // The side tiles are needed in either state, so they are made before the return for a running
    // class.
    createSideTiles();
    if (state == sigwire::ClassRunning)
        return; // The library goes on to report its start.

    // Without an own row the user is treated like one who is not the course teacher and gets the
    // empty page.
    const WidgetUser* own = ownRow();
    if (own && own->IsCourseTeacher()) {
        ui->showScene(m_ClassType);
        ui->showClassRunning(false);
        setAllVisible({ui->LabelTopSplit1, ui->PButtonMode, ui->PButtonStartStop}, true);
    } else {
        ui->SWidget->setCurrentWidget(ui->SWPageNone);
    }
}

void ClassroomDialog::slot_tDuration_timeout()
{
    // The cursor is polled once a second here, also outside a class.
    m_toolBars->watchCursor(QCursor::pos());
    if (m_clock.isRunning()) {
        ui->LabelDuration->setText(m_clock.elapsedText(QDateTime::currentDateTime()));
        setAllVisible({ui->LabelTopSplit6, ui->LabelDuration}, true);
    }

    // Queued, because it may show a notice, and a timer does not fire again while its slot runs.
    QTimer::singleShot(0, this, &Self::slot_OperateAudioForRight);

    // Asked exactly once in each tick, outside the test for a running class, so the service hears
    // from the room before and after class too.
    if (m_clock.tickIsHeartbeat()) {
        m_networkProbe->slot_GetNetDelayLoss();
        sendHeartbeat();
    }
}

void ClassroomDialog::sendHeartbeat()
{
    // The type tells the two states apart: "1" while a class runs, "2" otherwise. No reply slot is
    // passed, so a failed heartbeat has no effect here.
    callService(Service::Rms, "course", "heartbeat",
                {{"ciId", m_info.ciId},
                 {"niId", m_info.niId},
                 {"type", isClassRunning() ? "1" : "2"},
                 {"uiId", session().uiId}});
}
