#pragma once

#include <QString>

class QJsonObject;

/// What a course page hands to the classroom window: the course and its media server.
struct ClassroomInfo {
    int ciId = 0; ///< The course, which is also the room.
    QString ciName;
    QString mcuIp;
    int mcuPort = 0;
    int niId = 0; ///< The course's organisation.
    int tiId = 0; ///< The course's teacher.

    /// Reads the "body" of the answer to joinClass. What is missing stays empty or 0.
    static ClassroomInfo fromJoinReply(const QJsonObject& body);
};
