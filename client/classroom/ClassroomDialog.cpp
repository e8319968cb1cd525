// The classroom window's lifetime: building it, the ways out of the room, and taking it down.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/sharing/ClassOutScreenshot.h"
#include "classroom/sharing/DialogDesktopSharing.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"
#include "whiteboard/quiz/DialogTeacherAnswer.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace {

/// How long a leave waits for the class to stop and the logout to be confirmed.
constexpr int leavePatienceMs = 5000;
/// How long it waits for a live recording to end before that. Giving up early could cost the recording.
constexpr int recordingPatienceMs = 30000;

} // namespace

ClassroomDialog::ClassroomDialog(const ClassroomInfo& info, QWidget* parent)
    : SignallingDialog(parent), m_info(info), ui(std::make_unique<ClassroomForm>(this))
{
    qDebug().nospace() << "ClassroomDialog::ClassroomDialog:m_McuIp=" << info.mcuIp
                       << ",m_McuPort=" << info.mcuPort << ",m_niId=" << info.niId
                       << ",Global::g_LoginId=" << session().uiId;
    session().currentRoomId = info.ciId;
    session().roomTeacherId = nobody;
    session().roomSpeakerId = nobody;

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_savedGeometry = QGuiApplication::primaryScreen()->virtualGeometry();
    setFixedSize(m_savedGeometry.size());
    move(m_savedGeometry.topLeft());

    m_userList = new DialogUserList(this, this);
    m_leaveFallback = makeTimer("leaveFallback", leavePatienceMs, true, &Self::slot_rejectClassroom);
    connect(ui->PButtonClose, &QPushButton::clicked, this, &Self::slot_PButtonClose_clicked);
    connect(ui->PButtonMinimize, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(this, &Self::signal_send_logout_ack, this, &Self::slot_send_logout_ack);

    setUpToolBars();
    setUpSession();
    setUpMessages();
    setUpClass();
    setUpScenes();
    setUpSpeaking();
    setUpMediaRequests();
    setUpRewards();
    setUpTiles();
    setUpVideoMode();
    setUpRemoteMedia();
    setUpFrames();
    setUpBoard();
    setUpQuiz();
    setUpChat();
    setUpScreenshot();
    setUpDesktopShare();
    setUpMediaShare();
    setUpCloudDisk();
    setUpRecording();
    setUpDeviceTest();

    // The room is joined once the own row is there: see slot_SelfAddComplete().
    m_userList->SelfAdd();
}

ClassroomDialog::~ClassroomDialog()
{
    qDebug() << "ClassroomDialog::~ClassroomDialog";
    closeDeviceTest();

    // Whatever feeds another thread goes before what it feeds.
    endRecording();
    m_mediaShare.end();
    if (m_signalling)
        Sigwire::destory(std::exchange(m_signalling, nullptr));
}

void ClassroomDialog::RestoreAndRaise()
{
    const QRect saved = m_savedGeometry;
    restoreAndRaise(this);
    setGeometry(saved);
}

void ClassroomDialog::returnFromMinimized()
{
    if (!isVisible())
        return; // The room has been left meanwhile.
    showNormal();
    activateWindow();
}

WidgetUser* ClassroomDialog::ownRow() const
{
    return m_userList->FindWidgetUser(session().uiId);
}

QTimer* ClassroomDialog::makeTimer(const char* name, int intervalMs, bool singleShot,
                                   void (ClassroomDialog::*slot)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, slot);
    return timer;
}

void ClassroomDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_departure.isLeaving() || ui->PButtonClose->isChecked())
        return;
    ui->PButtonClose->setChecked(true);
    slot_PButtonClose_clicked();
}

void ClassroomDialog::slot_PButtonClose_clicked()
{
    qDebug() << "ClassroomDialog::slot_PButtonClose_clicked:ui->PButtonClose->isChecked()="
             << ui->PButtonClose->isChecked();
    const QPointer<ClassroomDialog> alive(this);
    const bool confirmed = askQuestion("是否退出教室?");
    if (!alive)
        return;

    if (confirmed)
        leave(LeaveReason::ClosedByUser);
    else
        ui->PButtonClose->setChecked(false);
}

void ClassroomDialog::slot_SelfLogin()
{
    qDebug() << "ClassroomDialog::slot_SelfLogin";
    if (!m_departure.noteLoginElsewhere())
        return;

    emit signal_SinglePointLogin_State();
    emit signal_SelfLogin();
    session().tips->reject(); // An open question would keep the window's modal run from ending.
    leave(LeaveReason::LoggedInElsewhere);
}

void ClassroomDialog::leave(LeaveReason reason)
{
    if (!m_departure.begin(reason))
        return;
    ui->PButtonClose->setEnabled(false);
    m_mediaRequests.clear();
    continueLeaving();
}

/// Ends the recording, then the class, then the session. Each answer leads to the next; the logout's to
/// `slot_rejectClassroom`.
void ClassroomDialog::continueLeaving()
{
    if (!m_signalling) {
        qDebug() << "ClassroomDialog::continueLeaving:no signalling client";
        slot_rejectClassroom();
    } else if (IsPageRecording()) {
        m_leaveFallback->start(recordingPatienceMs);
        stopRecordingFirst();
    } else {
        m_leaveFallback->start(leavePatienceMs);
        if (givesClass())
            StartStopClass(false);
        else
            m_signalling->logout();
    }
}

void ClassroomDialog::continueAfterRecording()
{
    if (m_departure.isLeaving())
        continueLeaving();
    else if (givesClass() && !ui->PButtonStartStop->isChecked())
        StartStopClass(false);
}

void ClassroomDialog::slot_send_logout_ack()
{
    qDebug() << "ClassroomDialog::slot_send_logout_ack";
    slot_rejectClassroom();
}

/// Leaves a room that cannot be reached. A leave that is already under way ends by its own fallback.
void ClassroomDialog::giveUpWith(const QString& notice)
{
    if (!m_departure.begin(LeaveReason::ConnectionLost))
        return;
    m_mediaRequests.clear();

    const QPointer<ClassroomDialog> alive(this);
    showNotice(notice);
    if (alive)
        slot_rejectClassroom();
}

void ClassroomDialog::slot_rejectClassroom()
{
    if (!m_departure.finish())
        return;
    m_leaveFallback->stop();
    tDuration->stop();

    const QJsonObject params{{"ciId", m_info.ciId}, {"uiId", session().uiId}};
    qDebug() << "ClassroomDialog::slot_rejectClassroom:strParam=" << forLog(params);
    callService(Service::Rms, "course", "quitClass", params);

    stopTrophies();
    closeDeviceTest();
    m_userList->hide();
    emit signal_roomLeft();
    reject();
}
