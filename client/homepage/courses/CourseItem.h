// One course as the course service lists it; passed by value between the pages.
#pragma once

#include <QMetaType>
#include <QString>

class QJsonObject;

/// The values of `CourseItem::courseDoitStatus`.
enum CourseStatus { CourseNotStarted = 1, CourseInProgress = 2, CourseEnded = 3, CourseExpired = 4 };

/// How the service writes a course's begin and end.
inline constexpr char courseTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

struct CourseItem {
    int ciId = 0;    ///< Also the id of the course's chat room.
    int tiId = 0;    ///< The teacher's user id.
    int cjuType = 0; ///< How the user belongs to the course.
    QString ciName;
    QString nickName; ///< The teacher's.
    QString ciBeginTime;
    QString ciEndTime;
    QString ciCoverImg; ///< A path on the upload host.
    int courseDoitStatus = 0;
    int ccId = 0; ///< The clock-in record. This and the next two are for calendar entries.
    int clockedIn = 0;
    int inProgress = 0; ///< 1 overrules `courseDoitStatus`.
    double ciPrice = 0;
    double branchPrice = 0; ///< The price of watching live.
    int niId = 0;           ///< The organisation.
    int ciFrom = 0;
    int studentTotal = 0;
    int rememberPwd = 0; ///< 1 once the student has given the pass code.
    QString ciTags;
    QString idPair;     ///< Two numbers and a comma, for calendar entries.
    QString tiPassword; ///< The teacher's pass code.
    QString ciPassword; ///< The students' pass code; empty when they need none.
    QString ciNumber;
    int sccType = 0; ///< The kind of classroom.
    int maxPlayers = 0;

    /// What a row lacks, or holds as the wrong JSON type, stays 0 or empty.
    static CourseItem fromRow(const QJsonObject& row);

    /// The students' pass code as it is shown and copied.
    QString passCodeText() const;
    /// "2024.03.01 09:00:00-2024.06.01 21:00:00"
    QString validityText() const;
    /// "2024-03-01 09:00至2024-06-01 21:00"
    QString scheduleText() const;
    /// The resource path of the state badge; empty for a state that has none.
    QString badgePicture() const;
};

Q_DECLARE_METATYPE(CourseItem)
