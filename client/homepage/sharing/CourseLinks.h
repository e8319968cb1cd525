// The web addresses and the invitation by which a course is shared.
#pragma once

#include "foundation/net/Service.h"
#include "homepage/courses/CourseItem.h"

/// Has the service encode the course's number and pass code for a class link.
template <class Context, class Slot>
void requestClassLink(const CourseItem& course, const Context* context, Slot slot)
{
    const QString content = course.ciNumber + '_' + course.ciPassword;
    callService(Service::Aas, "system", "getContentByAes", {{"content", content}, {"type", "1"}}, context,
                slot);
}

/// The text to show when the reply to `requestClassLink` makes no link.
std::optional<QString> classLinkError(const QJsonObject& reply);
/// The link that opens the classroom, on the web host that goes with the session's service host.
QString classLink(const QJsonObject& reply);
QString invitationText(const CourseItem& course, const QString& classLink);

/// The page on which the course is watched live.
QString liveCourseUrl(int ciId);
/// An organisation's "niUrl2", which may lack its scheme.
QString networkSchoolUrl(const QString& address);
