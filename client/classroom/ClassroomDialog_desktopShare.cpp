// Sharing the desktop, and the share stream that it has in common with a shared media file.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/sharing/DialogDesktopSharing.h"
#include "classroom/sharing/ScreenCapture.h"
#include "foundation/widgets/LabelPixmap.h"

#include <QDebug>

namespace {

// One frame every 50 ms makes at most 1000 / 50 = 20 frames a second.
constexpr int shareIntervalMs = 50;

} // namespace

void ClassroomDialog::setUpDesktopShare()
{
    TShareDesktop = makeTimer("TShareDesktop", shareIntervalMs, false, &Self::slot_TShareDesktop_timeout);
    connect(ui->PButtonShareDesktop, &QPushButton::clicked, this, &Self::on_PButtonShareDesktop_clicked);
    connect(this, &Self::signal_roomLeft, this, &Self::StopShareMedia);
}

// Takes the steps in the order in which they can fail: video mode, then the library's share, then
// the timer. After false no timer has been started. Both texts serve the log only.
bool ClassroomDialog::startShareStream(const char* origin, const char* modeRefusedText)
{
    if (!requestVideoMode({})) {
        qDebug("ClassroomDialog::%s:%s", origin, modeRefusedText);
        return false;
    }
    if (m_signalling->start_share() != sigwire::Ok) {
        qDebug("ClassroomDialog::%s:开启屏幕共享失败", origin);
        if (ui->SWidget->currentWidget() != ui->SWPageMediaPlay)
            SendVideoModeChange(); // Gives the room its big videos back.
        return false;
    }
    muteStudents(bigAreaUsers());
    TShareDesktop->start();
    return true;
}

void ClassroomDialog::stopShareStream()
{
    // The timer stops first, so no frame is pushed into a share that has ended.
    TShareDesktop->stop();
    if (m_signalling)
        m_signalling->stop_share();
}

void ClassroomDialog::slot_TShareDesktop_timeout()
{
    const QRect belowToolBar = rect().adjusted(0, DialogDesktopSharing::toolBarHeight, 0, 0);
    // The bar exists only during a desktop share, so it tells the two sources apart: with it the
    // desktop is grabbed, without it the picture shown by the player is sent.
    pushShareFrame(*m_signalling, m_sharingBar ? grabDesktop(belowToolBar) : ui->LPMP->shownPixmap);
}

void ClassroomDialog::on_PButtonShareDesktop_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonShareDesktop_clicked";
    // The bar is tested first, so a second click during a share does not start another stream.
    if (m_sharingBar || !startShareStream("on_PButtonShareDesktop_clicked", "设置视频模式失败"))
        return;
    showMinimized();

    // Without a parent, so that it stays on the screen while the classroom is minimised.
    m_sharingBar = std::make_unique<DialogDesktopSharing>();
    DialogDesktopSharing* const bar = m_sharingBar.get();
    // Emitted however the dialog is finished, so every such way ends the stream too.
    connect(bar, &QDialog::finished, this, &Self::endDesktopShare);
    connect(this, &Self::signal_SelfLogin, bar, &DialogDesktopSharing::slot_SelfLogin);
    bar->CenterToolBar();
    bar->setModal(true);
    bar->show();
}

void ClassroomDialog::endDesktopShare()
{
    if (!m_sharingBar)
        return;
    m_sharingBar->hide();
    // release() empties m_sharingBar at once, so a second call returns at the top. The deletion is
    // deferred because this slot may be running inside the bar's own finished() signal.
    m_sharingBar.release()->deleteLater();
    stopShareStream();
    returnFromMinimized();
}
