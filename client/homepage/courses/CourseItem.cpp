/*
 * Reads a course from a JSON row of the service and derives from it the texts and the badge that
 * the pages show. The derived values are computed on each call and never stored, so they follow
 * any later change to the fields.
 */
#include "homepage/courses/CourseItem.h"

#include <QJsonObject>

// Leaves ccId, clockedIn, inProgress and idPair at their defaults. With inProgress at 0, the badge
// of such a course depends on courseDoitStatus alone.
CourseItem CourseItem::fromRow(const QJsonObject& row)
{
    CourseItem course;
    course.ciId = row["ciId"].toInt();
    course.tiId = row["tiId"].toInt();
    course.cjuType = row["cjuType"].toInt();
    course.ciName = row["ciName"].toString();
    course.nickName = row["nickName"].toString();
    course.ciBeginTime = row["ciBeginTime"].toString();
    course.ciEndTime = row["ciEndTime"].toString();
    course.ciCoverImg = row["ciCoverImg"].toString();
    course.courseDoitStatus = row["courseDoitStatus"].toInt();
    course.ciPrice = row["ciPrice"].toDouble();
    course.branchPrice = row["branchPrice"].toDouble();
    course.niId = row["niId"].toInt();
    course.ciFrom = row["ciFrom"].toInt();
    course.studentTotal = row["studentTotal"].toInt();
    course.rememberPwd = row["rememberPwd"].toInt();
    course.ciTags = row["ciTags"].toString();
    course.tiPassword = row["tiPassword"].toString();
    course.ciPassword = row["ciPassword"].toString();
    course.ciNumber = row["ciNumber"].toString();
    course.sccType = row["sccType"].toInt();
    course.maxPlayers = row["maxPlayers"].toInt();
    return course;
}

QString CourseItem::passCodeText() const
{
    return ciPassword.isEmpty() ? "免密" : ciPassword;
}

QString CourseItem::validityText() const
{
    // Takes a copy because replace() changes the string in place.
    const auto withPoints = [](QString time) { return time.replace('-', '.'); };
    return QString("%1-%2").arg(withPoints(ciBeginTime), withPoints(ciEndTime));
}

QString CourseItem::scheduleText() const
{
    // Cuts at the last colon: in "2024-03-01 09:00:00" it is at index 16, which leaves "2024-03-01
    // 09:00". Without a colon the index is -1, and left() then returns the whole text.
    const auto withoutSeconds = [](const QString& time) { return time.left(time.lastIndexOf(':')); };
    return QString("%1至%2").arg(withoutSeconds(ciBeginTime), withoutSeconds(ciEndTime));
}

QString CourseItem::badgePicture() const
{
    // A course with inProgress 1 and status 3 gets the in-progress badge, not the ended one. A
    // status outside 1 to 4, such as the default 0, gives an empty path, which callers must check
    // for.
    switch (inProgress == 1 ? CourseInProgress : courseDoitStatus) {
    case CourseNotStarted:
        return ":/res/homepage/classNotStarted.png";
    case CourseInProgress:
        return ":/res/homepage/progressing.png";
    case CourseEnded:
        return ":/res/homepage/classHasEnded.png";
    case CourseExpired:
        return ":/res/homepage/classExpired.png";
    default:
        return {};
    }
}
