/*
 * Builds a ClassroomInfo from two levels of the reply: courseInfo and the body around it.
 */
#include "classroom/ClassroomInfo.h"

#include <QJsonObject>

ClassroomInfo ClassroomInfo::fromJoinReply(const QJsonObject& body)
{
    const QJsonObject course = body["courseInfo"].toObject();

    ClassroomInfo info;
    info.ciId = course["ciId"].toInt();
    info.ciName = course["ciName"].toString();
    info.mcuIp = body["mcu_ip_address"].toString();
    // The port is expected as text; a JSON number would read as 0.
    info.mcuPort = body["mcu_port"].toString().toInt();
    info.niId = course["niId"].toInt();
    info.tiId = course["tiId"].toInt();
    return info;
}
