/*
 * Checks a course draft and turns it into the parameters for saving. firstFault reports one
 * problem at a time, in a fixed order, and later checks lean on earlier ones. saveParams does not
 * check again, so it is meant for a draft without a fault.
 */
#include "homepage/editor/CourseDraft.h"

#include "foundation/session/DataCenter.h"
#include "homepage/courses/CourseItem.h"
#include "homepage/courses/PassCode.h"

// Dropping the number for other kinds keeps operator== meaningful: a large class given with 30
// players and one given with 0 both become {4, -1} and are equal.
ClassroomType ClassroomType::of(int code, int maxPlayers)
{
    return {code, code == SmallClass ? maxPlayers : -1};
}

QString ClassroomType::label() const
{
    switch (code) {
    case SmallClass:
        return QString("小班课（%1人）").arg(maxPlayers);
    case LargeClass:
        return "大班课";
    case OneToOne:
        return "一对一";
    default:
        return {};
    }
}

std::optional<DraftFault> CourseDraft::firstFault() const
{
    if (name.isEmpty())
        return DraftFault{"请输入课程名称"};
    if (!DataCenter::instance()->isTextAllowed(name))
        return DraftFault{"课程名称不合法请检查"};

    // Spaces alone count as missing here, but the form is tested on the untrimmed text: " 123" is
    // refused as badly formed.
    if (teacherCode.trimmed().isEmpty())
        return DraftFault{"请输入老师口令"};
    if (!isWellFormedPassCode(teacherCode))
        return DraftFault{"老师口令为4位数字", DraftFault::Field::TeacherCode};
    if (hasStudentCode && studentCode.trimmed().isEmpty())
        return DraftFault{"请输入学生口令"};
    if (hasStudentCode && !isWellFormedPassCode(studentCode))
        return DraftFault{"学生口令为4位数字", DraftFault::Field::StudentCode};
    // The teacher's code has four digits by now, so an empty student code can never equal it.
    if (teacherCode == studentCode)
        return DraftFault{"口令不能相同"};

    if (!begin.isValid() || !end.isValid())
        return DraftFault{"课程起始时间设置有误"};
    // An end equal to the begin gives 0 and is refused as well.
    if (begin.secsTo(end) <= 0)
        return DraftFault{"结束时间必须大于开始时间"};

    // Asks whether a price was entered, not how high it is: a price of 0 passes.
    if (!coursePrice)
        return DraftFault{"请输入课程价格"};
    if (!livePrice)
        return DraftFault{"请输入直播价格"};
    return std::nullopt;
}

QJsonObject CourseDraft::saveParams(const QString& coverPath) const
{
    const QString origin = "这是PC客户端创建的课程";
    // Numbers travel as text. Prices get two decimals, so 12.5 becomes "12.50" and a missing one
    // "0.00".
    QJsonObject params = {
        {"flag", ciId ? "2" : "1"},
        {"tiId", QString::number(tiId)},
        {"niId", QString::number(niId)},
        {"ciName", name},
        {"ciNumber", number},
        {"ciCoverImg", coverPath},
        {"ciBeginTime", begin.toString(courseTimeFormat)},
        {"ciEndTime", end.toString(courseTimeFormat)},
        {"tiPassword", teacherCode},
        {"ciPassword", studentCode},
        {"densityFree", hasStudentCode ? "0" : "1"},
        {"ciPrice", QString::number(coursePrice.value_or(0), 'f', 2)},
        {"branchPrice", QString::number(livePrice.value_or(0), 'f', 2)},
        // The service wants these too; the editor has no fields for them.
        {"ciFrom", "2"},
        {"ciType", "1"},
        {"ciMaxNumber", "9999"},
        {"ciTags", "舞蹈类"},
        {"ciDetailDesc", origin},
        {"oneOnlineLogo", origin},
        {"twoOnlineLogo", origin},
    };
    // Sent only along with flag "2"; a new course has no id yet.
    if (ciId)
        params["ciId"] = QString::number(*ciId);
    if (classroom)
        params["sccType"] = QString::number(classroom->code);
    // Keeps the -1 of classrooms without a player limit out of the request.
    if (classroom && classroom->maxPlayers > 0)
        params["maxPlayers"] = QString::number(classroom->maxPlayers);
    return params;
}
