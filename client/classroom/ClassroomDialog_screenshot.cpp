// Screenshots: the overlay on which a region is chosen, and the picture's way to the board, the chat and the
// cloud disk.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/sharing/ClassOutScreenshot.h"
#include "classroom/sharing/ScreenCapture.h"
#include "classroom/sharing/ScreenshotRules.h"
#include "clouddisk/ResourceNode.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/WidgetBlackboard.h"
#include "whiteboard/board/BoardPictures.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

// Leads three ways of starting a screenshot into startScreenshot, which opens an overlay and
// remembers the kind for the later steps. When the overlay reports a region, slot_Screenshot saves
// the picture to a file and passes its path to the board, the upload or the chat, as chosen. The
// upload takes two requests: the file itself, then a resource record that refers to it. A non-null
// m_screenshotOverlay means that a screenshot is in progress, until endScreenshot gives the
// overlay up.
void ClassroomDialog::setUpScreenshot()
{
    connect(ui->PButtonCutNormal, &QPushButton::clicked, this, &Self::on_PButtonCutNormal_clicked);
    connect(ui->PButtonCutHide, &QPushButton::clicked, this, &Self::on_PButtonCutHide_clicked);
    connect(this, &Self::signal_Screenshot, ui->SWPageBlackboard, &WidgetBlackboard::slot_Screenshot);
}

void ClassroomDialog::on_PButtonCutNormal_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonCutNormal_clicked";
    startScreenshot(ScreenshotKind::Normal);
}

void ClassroomDialog::on_PButtonCutHide_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonCutHide_clicked";
    startScreenshot(ScreenshotKind::WindowHidden);
}

void ClassroomDialog::slot_ClassCutPic()
{
    qDebug() << "ClassroomDialog::slot_ClassCutPic";
    startScreenshot(ScreenshotKind::ForChat);
}

void ClassroomDialog::startScreenshot(ScreenshotKind kind)
{
    // One overlay at a time: a second start would replace the first overlay and overwrite the kind
    // that its end relies on.
    if (m_screenshotOverlay)
        return;
    m_screenshotKind = kind;
    hidePopUps();
    // Done before the overlay is made, so that the classroom is out of the way when the region is
    // chosen. endScreenshot undoes it for the same kind.
    if (kind == ScreenshotKind::WindowHidden)
        showMinimized();

    // Without a parent, so that it stays on the screen while the classroom is minimised.
    m_screenshotOverlay = std::make_unique<ClassOutScreenshot>();
    ClassOutScreenshot* const overlay = m_screenshotOverlay.get();
    // The board can take a picture outside a class or in the tutoring scene. A screenshot for the
    // chat is not offered for sharing even then.
    const bool hasBoard = !isClassRunning() || m_ClassType == Scene::Tutoring;
    overlay->offerSharing(hasBoard && kind != ScreenshotKind::ForChat);
    connect(overlay, &ClassOutScreenshot::signal_Screenshot, this, &Self::slot_Screenshot);
    connect(overlay, &ClassOutScreenshot::signal_Ended, this, &Self::endScreenshot);
    connect(this, &Self::signal_SelfLogin, overlay, &ClassOutScreenshot::slot_SelfLogin);
    connect(this, &Self::signal_roomLeft, overlay, &ClassOutScreenshot::reject);
    overlay->cover(size());
}

void ClassroomDialog::endScreenshot()
{
    if (!m_screenshotOverlay)
        return;
    // The overlay's own signal can lead here, so it must not be deleted on the spot; deleteLater
    // waits for the event loop. Releasing it empties the pointer at once, so a second call returns
    // above and a new screenshot can start.
    m_screenshotOverlay.release()->deleteLater();
    if (m_screenshotKind == ScreenshotKind::WindowHidden)
        returnFromMinimized();
}

void ClassroomDialog::slot_Screenshot(const QRect& rt, bool IfShare, bool IfSave)
{
    qDebug() << "ClassroomDialog::slot_Screenshot:rt=" << rt << ",IfShare=" << IfShare
             << ",IfSave=" << IfSave;
    const QString path = unusedScreenshotPath(board::workFolder(), QDateTime::currentDateTime());
    const QPixmap picture = grabDesktop(rt);
    // Stops before anybody is given the path of a picture that was not grabbed or not written.
    if (picture.isNull() || !savePicture(picture.toImage(), path))
        return postNotice("截图失败！");

    if (IfShare)
        emit signal_Screenshot(path);
    if (IfSave) {
        const QFileInfo file(path);
        // Whole kilobytes, rounded down: 2500 bytes give 2, and a file below 1024 bytes gives 0.
        const ScreenshotUploadInfo info{file.fileName(), int(file.size() / 1024)};
        // The callback holds its own copy of name and size, which the second request needs after
        // this method has returned.
        uploadFile(info.fileName, path, this,
                   [this, info](const QJsonObject& obj) { slot_UploadScreenshot_reply(obj, info); });
    }
    if (m_screenshotKind == ScreenshotKind::ForChat)
        emit Signal_PicToChat(path, session().currentRoomId);
}

void ClassroomDialog::slot_UploadScreenshot_reply(const QJsonObject& obj, const ScreenshotUploadInfo& info)
{
    qDebug() << "ClassroomDialog::slot_UploadScreenshot_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, "网络异常，上传截图失败！"))
        return showNotice(*error);
    // The name under which the service took the file. Without it the record below would have
    // nothing to refer to.
    const QString uploadedAs = jsonText(obj["filename"]);
    if (uploadedAs.isEmpty())
        return showNotice("参数异常，上传截图失败！");

    callService(Service::Fms, "fileResource", "saveOrUpdate",
                {{"flag", 1},
                 {"nfrName", info.fileName},
                 {"nfrSize", info.sizeKB},
                 {"nfrTempPath", uploadedAs},
                 {"nfrType", ResourcePicture},
                 {"uiId", session().uiId},
                 {"niId", session().niId}},
                this, &Self::slot_UploadScreenshot_2_reply);
}

void ClassroomDialog::slot_UploadScreenshot_2_reply(const QJsonObject& obj)
{
    qDebug() << "ClassroomDialog::slot_UploadScreenshot_2_reply:obj=" << forLog(obj);
    if (const auto error = replyError(obj, "网络异常，传递截图信息失败！"))
        showNotice(*error);
}
