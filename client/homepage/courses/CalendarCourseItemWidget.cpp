/*
 * Shows one course in a calendar entry and talks to the course service about clocking in and
 * lessons. setCourseItem() stores a copy of the course, fills the widgets from it and starts the
 * loading of the cover and, where clocking in applies, a query for its time window. Replies arrive
 * later in the slots, which read that stored copy, so it has to be set before the buttons are of
 * use. Failed replies end in a notice and leave the stored data as it was.
 */
#include "homepage/courses/CalendarCourseItemWidget.h"

#include "foundation/net/PictureLoader.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTime>

CalendarCourseItemWidget::CalendarCourseItemWidget(QWidget* parent)
    : QWidget(parent), ui(this), coverLoader(new PictureLoader(this))
{
    using Self = CalendarCourseItemWidget;
    connect(coverLoader, &PictureLoader::loaded, this, &Self::slot_GetCoverImg);
    connect(ui.pushButtonEnterClassroom, &QPushButton::clicked, this,
            &Self::on_pushButtonEnterClassroom_clicked);
    connect(ui.pushButtonEnterQuestion, &QPushButton::clicked, this,
            &Self::on_pushButtonEnterQuestion_clicked);
}

void CalendarCourseItemWidget::setCourseItem(const CourseItem& item)
{
    course = item;
    ui.labelCourseName->setText(course.ciName);
    ui.labelTeacherName->setText(course.nickName);
    ui.labelValidDate->setText(course.validityText());
    if (const QString badge = course.badgePicture(); !badge.isEmpty())
        ui.wgtInProgress->setStyleSheet(style::picture(badge));
    coverLoader->load(course.ciCoverImg);

    // The teacher of the course does not clock in, and a negative ccId rules it out for anyone
    // else.
    const bool canClockIn = course.tiId != session().uiId && course.ccId >= 0;
    ui.pushButtonClock->setVisible(canClockIn);
    ui.pushButtonClock->setChecked(course.clockedIn != 0);
    // The button is already visible while this query runs; the reply can only hide it.
    if (canClockIn) {
        callService(Service::Rms, "courseCheckin", "queryClockRecord",
                    {{"uiId", session().uiId}, {"ccId", course.ccId}, {"showClockCount", "1"}}, this,
                    &CalendarCourseItemWidget::slot_reply_query_punch_info);
    }
}

QPair<int, int> CalendarCourseItemWidget::ids() const
{
    // "12,34" gives {12, 34}. A missing part is an empty section, for which -1 is passed as the
    // fallback.
    return {jsonInt(course.idPair.section(',', 0, 0), -1), jsonInt(course.idPair.section(',', 1, 1), -1)};
}

void CalendarCourseItemWidget::slot_GetCoverImg(const QPixmap& pix)
{
    showStretched(ui.labelImage, pix);
}

void CalendarCourseItemWidget::slot_reply_query_punch_info(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showNotice(*error);

    const QJsonObject body = replyBody(obj);
    const QTime opens = QTime::fromString(body["ccBeginTime"].toString(), "hh:mm");
    const QTime closes = QTime::fromString(body["ccEndTime"].toString(), "hh:mm");
    const QTime now = QTime::currentTime();
    // Seconds are dropped so that the closing minute still counts: with an end of "09:30",
    // 09:30:45 becomes 09:30 and is not past it.
    const QTime thisMinute(now.hour(), now.minute());
    // Only the opening time needs a validity check. An invalid QTime sorts before every valid one,
    // so an unreadable end already makes the last comparison true and hides the button.
    if (!opens.isValid() || thisMinute < opens || thisMinute > closes)
        ui.pushButtonClock->hide();
}

void CalendarCourseItemWidget::slot_clock_course_reply_finished(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showNotice(*error);
    course.clockedIn = 1;
    ui.pushButtonClock->setChecked(true);
}

void CalendarCourseItemWidget::on_pushButtonEnterClassroom_clicked()
{
    // Stays disabled until the reply, so a second click cannot send a second query.
    ui.pushButtonEnterClassroom->setEnabled(false);
    callService(Service::Rms, "coursePeroid", "queryCpiListByCiId", {{"ciId", course.ciId}}, this,
                &CalendarCourseItemWidget::slot_queryCpiListByCiId_reply_finished);
}

void CalendarCourseItemWidget::slot_queryCpiListByCiId_reply_finished(const QJsonObject& obj)
{
    // Comes before the error check, or a failed query would leave the button disabled.
    slot_clssrm_enter_finished();
    if (const auto error = replyError(obj))
        return showNotice(*error);

    // Reached only after a good reply, so a failure keeps the lessons listed before.
    coursePeriods.clear();
    for (const QJsonValue& row : obj["body"]["rows"].toArray()) {
        // The values must follow the field order of CoursePeriod. The course id comes from the
        // stored course, not from the row.
        coursePeriods.append({course.ciId, row["cpiId"].toInt(), row["cpiName"].toString(),
                              row["cpiBeginTime"].toString(), row["cpiEndTime"].toString(),
                              row["isFreeze"].toInt()});
    }
    if (coursePeriods.isEmpty())
        showNotice("该课程暂无课时");
}

void CalendarCourseItemWidget::slot_clssrm_enter_finished()
{
    ui.pushButtonEnterClassroom->setEnabled(true);
}
