/*
 * Checks what was typed into the login window and takes apart the texts that carry a login. An
 * empty optional from the parsers and from rememberedTicket means that nothing fitted, while from
 * loginError it means that the input is acceptable. Nothing here changes the session or the
 * records.
 */
#include "account/login/LoginRules.h"

#include "account/AccountFields.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"

#include <QStringList>

bool TeacherLookup::isTeacher(const CourseLogin& typed) const
{
    // Without the first test, an empty pass code would match a lookup that holds no password.
    return !teacherPassword.isEmpty() && typed.passCode == teacherPassword &&
           typed.courseNumber == teacherCourseNumber;
}

// Reports only the first problem, in the order of the checks.
std::optional<QString> loginError(const LoginInput& input)
{
    const bool byAccount = input.kind == LoginKind::Account;
    if (input.name.isEmpty())
        return byAccount ? "请输入用户名" : "请输入课程号";
    if (byAccount && input.password.isEmpty())
        return "请输入密码";

    const DataCenter& words = *DataCenter::instance();
    const QString sensitive = "姓名有敏感词";
    if (!words.isTextAllowed(input.alias))
        return sensitive;
    const int aliasLength = input.alias.size();
    // An empty alias is accepted; the limits apply once there is one.
    if (aliasLength > 0 && (aliasLength < field::minNameLength || aliasLength > field::maxNameLength))
        return "请输入2-10位姓名";
    // Applies to the course number as well, which arrives in the same field.
    if (!words.isTextAllowed(input.name))
        return sensitive;
    return std::nullopt;
}

std::optional<LaunchLink> parseLaunchLink(const QString& link)
{
    QString text = link.mid(link.indexOf("//") + 2);
    text.chop(1);
    const QStringList parts = text.section('&', 0, 0).split('_');
    if (parts.size() != 2)
        return std::nullopt;
    return LaunchLink{parts[0], parts[1]};
}

std::optional<CourseLogin> parseCourseLogin(const QString& content)
{
    const QStringList parts = content.split('_');
    if (parts.size() != 2)
        return std::nullopt;

    // A pass code has four digits or none; the web page may put one more character behind it.
    QString passCode = parts[1];
    // "1234x" becomes "1234", and a lone "x" becomes an empty pass code.
    if (passCode.size() == 1 || passCode.size() == 5)
        passCode.chop(1);
    return CourseLogin{parts[0], passCode};
}

QString courseRowText(const LoginPhoneRecord& record)
{
    const bool student = record.strUserIdentity.toInt() == RoleCourseNumber;
    return record.PhoneNumber + (student ? "(学)" : "(教)");
}

std::optional<QString> rememberedTicket(const QList<LoginPhoneRecord>& records, const CourseLogin& login)
{
    // Searches from the end, so of several matching records the last one in the list wins. Only
    // the course number is trimmed; the pass code has to match exactly.
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (record->PhoneNumber == login.courseNumber.trimmed() && record->veryfiNo == login.passCode)
            return record->strTicketId;
    }
    return std::nullopt;
}
