#include "homepage/sharing/CourseLinks.h"

#include "BuildSettings.h"
#include "foundation/session/SessionGlobals.h"

#include <QRegularExpression>

namespace {

QString encodedContent(const QJsonObject& reply)
{
    return reply["body"]["content"].toString();
}

} // namespace

std::optional<QString> classLinkError(const QJsonObject& reply)
{
    if (const auto error = replyError(reply))
        return error;
    // A reply without the content is as good as none.
    return encodedContent(reply).isEmpty() ? replyError({}) : std::nullopt;
}

QString classLink(const QJsonObject& reply)
{
    const QString host = session().serverHost == build::altServiceHost ? build::altWebHost : build::webHost;
    return QString("http://%1/tovaPc/page/goClass.html?%2").arg(host, encodedContent(reply));
}

QString invitationText(const CourseItem& course, const QString& classLink)
{
    return QString("课程号：%1，学生口令：%2，上课链接%3")
        .arg(course.ciNumber, course.passCodeText(), classLink);
}

QString liveCourseUrl(int ciId)
{
    return QString("http://%1/tovaH5User/page/liveDetail.html?ciId=%2")
        .arg(build::webHost, QString::number(ciId));
}

QString networkSchoolUrl(const QString& address)
{
    const bool hasScheme = address.contains(QRegularExpression("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return hasScheme ? address : "http://" + address;
}
