/*
 * Lets the user share one course in three ways, each started by its own button. The class link is
 * requested in the constructor and kept in interactiveLink for a later click to copy, while the
 * school's address is fetched anew at each click and copied when the reply comes. The poster runs
 * as a nested modal dialog that is told when this one emits signal_SelfLogin or finishes.
 */
#include "homepage/sharing/ShareCourseDialog.h"

#include "foundation/gates/SafeText.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"
#include "homepage/HomepageDialog.h"
#include "homepage/sharing/Clipboard.h"
#include "homepage/sharing/CourseLinks.h"
#include "homepage/sharing/CourseWallPaperDialog.h"

#include <QDebug>
#include <QPushButton>

ShareCourseDialog::ShareCourseDialog(const CourseItem& course, const QPoint& centre, QWidget* parent)
    : QDialog(parent), ui(this), course(course)
{
    makeFrameless(this, ui.WidgetTitle);
    centerOn(this, centre);

    using Self = ShareCourseDialog;
    connect(ui.pushButtonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.pbInteractiveShare, &QPushButton::clicked, this, &Self::on_pbInteractiveShare_clicked);
    connect(ui.PButtonCreateCourseWallPaper, &QPushButton::clicked, this,
            &Self::on_PButtonCreateCourseWallPaper_clicked);
    connect(ui.pbNetworkSchoolShare, &QPushButton::clicked, this, &Self::on_pbNetworkSchoolShare_clicked);

    requestClassLink(course, this, &Self::slot_reply_get_cipher_text);
}

QPoint ShareCourseDialog::getCenterPoint() const
{
    return centerOf(this);
}

void ShareCourseDialog::slot_SelfLogin()
{
    // The signal goes first, so that an open poster gets its own slot_SelfLogin before finished()
    // rejects it.
    emit signal_SelfLogin();
    reject();
}

void ShareCourseDialog::slot_reply_get_cipher_text(const QJsonObject& obj)
{
    if (const auto error = classLinkError(obj))
        return toastOnHomepage(*error);
    interactiveLink = classLink(obj);
}

void ShareCourseDialog::on_pbInteractiveShare_clicked()
{
    if (!interactiveLink.isEmpty())
        return copyAndTell(invitationText(course, interactiveLink));
    // An empty link means a failed request or one still unanswered. The new reply just stores the
    // link, so the user has to click once more to copy it.
    toastOnHomepage("网络异常，请求失败");
    requestClassLink(course, this, &ShareCourseDialog::slot_reply_get_cipher_text);
}

void ShareCourseDialog::on_PButtonCreateCourseWallPaper_clicked()
{
    const QString liveUrl = liveCourseUrl(course.ciId);
    // exec() keeps this function, and the poster on its stack, alive until the poster closes; the
    // connection to finished() closes it together with this dialog.
    CourseWallPaperDialog poster(course, liveUrl, getCenterPoint());
    connect(this, &ShareCourseDialog::signal_SelfLogin, &poster, &CourseWallPaperDialog::slot_SelfLogin);
    connect(this, &QDialog::finished, &poster, &QDialog::reject);
    poster.exec();
}

void ShareCourseDialog::on_pbNetworkSchoolShare_clicked()
{
    callService(Service::Aas, "organization", "queryDetail", {{"niId", course.niId}}, this,
                &ShareCourseDialog::slot_NetworkSchool_Detail_reply);
}

void ShareCourseDialog::slot_NetworkSchool_Detail_reply(const QJsonObject& obj)
{
    qDebug().noquote() << "ShareCourseDialog::slot_NetworkSchool_Detail_reply:obj=" << forLog(obj);
    const QString failure = "获取信息失败！";
    if (const auto error = replyError(obj, failure))
        return showNotice(*error);

    const QString address = obj["body"]["niUrl2"].toString();
    // A reply without an error can still lack the address: a missing body or niUrl2 reads as an
    // empty string.
    if (address.isEmpty())
        return showNotice(failure);
    copyAndTell(networkSchoolUrl(address));
}
