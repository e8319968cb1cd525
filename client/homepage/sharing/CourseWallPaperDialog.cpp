#include "homepage/sharing/CourseWallPaperDialog.h"

#include "foundation/net/PictureLoader.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"
#include "homepage/courses/CourseItem.h"
#include "homepage/sharing/Clipboard.h"
#include "homepage/sharing/QrCode.h"

#include <QLabel>
#include <QPushButton>

CourseWallPaperDialog::CourseWallPaperDialog(const CourseItem& course, const QString& url,
                                             const QPoint& centre, QWidget* parent)
    : QDialog(parent), ui(this), headLoader(new PictureLoader(this))
{
    makeFrameless(this, ui.widgetTop);
    centerOn(this, centre);

    using Self = CourseWallPaperDialog;
    connect(ui.pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.pushButtonDuplicate, &QPushButton::clicked, this, &Self::on_pushButtonDuplicate_clicked);
    connect(headLoader, &PictureLoader::loaded, this, &Self::slot_GetCoverImg);
    callService(Service::Aas, "user", "getUserInfoById", {{"uiId", course.tiId}}, this,
                &Self::slot_getUserInfoById_reply_finished);

    ui.labelTeacherName->setText(course.nickName);
    ui.labelCourseName->setText(course.ciName);
    ui.labelCourseTime->setText(course.scheduleText());
    ui.labelUserName->setText(session().nickName);

    constexpr int modulePixels = 8;
    if (const QImage code = createQrCodeImage(url, modulePixels); !code.isNull())
        ui.labelQrCode->setPixmap(QPixmap::fromImage(code).scaled(ui.labelQrCode->size()));
}

QPoint CourseWallPaperDialog::getCenterPoint() const
{
    return centerOf(this);
}

void CourseWallPaperDialog::slot_getUserInfoById_reply_finished(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showToast(*error, getCenterPoint());

    const QJsonObject teacher = replyBody(obj);
    ui.labelTeacherName->setText(teacher["nickName"].toString());
    teacherHeadImg = teacher["headimg"].toString();
    headLoader->load(teacherHeadImg);
}

void CourseWallPaperDialog::slot_GetCoverImg(const QPixmap& pix)
{
    // The default picture stands for a teacher who has none, not for one that could not be fetched.
    if (pix.isNull() && !teacherHeadImg.isEmpty())
        return;
    ui.labelTeacherImage->setPixmap(roundPicture(headOrDefault(pix), ui.labelTeacherImage->size()));
}

void CourseWallPaperDialog::on_pushButtonDuplicate_clicked()
{
    ui.pushButtonDuplicate->hide();
    const QImage poster = ui.widgetMap->grab().toImage();
    ui.pushButtonDuplicate->show();

    savePicture(poster, session().appDataDir + "copyfile.png");
    copyAndTell(poster);
}
