// What the login window can decide without a widget.
#pragma once

#include "account/LoginSession.h"
#include "foundation/config/ConfigureManage.h"

#include <optional>

/// The two parts of the link with which the service's web page starts the client.
struct LaunchLink {
    QString serialNumber;  ///< Tells the web page, through the service, that the client has started.
    QString encodedCourse; ///< Only the service can decode it.
};

struct CourseLogin {
    QString courseNumber;
    QString passCode;
};

/// What the user filled in, as it was when the request went out.
struct LoginInput {
    LoginKind kind = LoginKind::Account;
    QString name;     ///< or the course number
    QString password; ///< or the pass code
    QString alias;    ///< the name to show in the classroom
};

/// What the service last said about a course's teacher.
struct TeacherLookup {
    QString teacherCourseNumber;
    QString teacherPassword;
    QString teacherName;

    /// A reply without the teacher's pass code does not make a teacher of who has typed none.
    bool isTeacher(const CourseLogin& typed) const;
};

/// The first thing to tell the user about his input; nothing when it can be sent.
std::optional<QString> loginError(const LoginInput& input);

/// Reads "<scheme>//<serial number>_<encoded course>[&…]" and the one character that browsers append.
std::optional<LaunchLink> parseLaunchLink(const QString& link);

/// Reads "<course number>_<pass code>" as the service decodes it from a launch link.
std::optional<CourseLogin> parseCourseLogin(const QString& content);

/// The drop-down text of a remembered course-number login, as in "12345(学)".
QString courseRowText(const LoginPhoneRecord& record);

/// The ticket of the most recent remembered login with this course number and pass code.
std::optional<QString> rememberedTicket(const QList<LoginPhoneRecord>& records, const CourseLogin& login);
