// The cloud disk's course picker, and the calendar entry.
#include "clouddisk/SelectCourseDialog.h"
#include "homepage/courses/CalendarCourseItemWidget.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QJsonArray>

namespace {

TEST(CoursePicker, ReportsThePositionOfTheChosenCourse)
{
    SelectCourseDialog picker;
    picker.show();
    EXPECT_FALSE(child(&picker, "pushButtonConfirm")->isEnabled());

    // The ids are unsorted and differ from the positions, so an id returned in place of the
    // position, 99 for 2, would be noticed.
    picker.setCourseList({{40, "甲"}, {7, "乙"}, {99, "丙"}});
    child<QComboBox>(&picker, "comboBox")->setCurrentText("丙");
    click(&picker, "pushButtonConfirm");
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.getCurrentIndex(), 2);
}

using CalendarEntry = ServerTest;

TEST_F(CalendarEntry, OffersClockingInOnlyToStudentsAndWithinItsHours)
{
    // The first hours span the day, the second close before they open. The teacher gets the wide
    // hours, so only the role can be what hides the button.
    const struct {
        seed::User user;
        const char* opens;
        const char* closes;
        bool offered;
    } cases[] = {{seed::student1, "00:00", "23:59", true},
                 {seed::student1, "23:59", "00:00", false},
                 {seed::teacher, "00:00", "23:59", false}};
    for (const auto& each : cases) {
        signIn(each.user);
        server.answerBody("courseCheckin.queryClockRecord",
                          QJsonObject{{"ccBeginTime", each.opens}, {"ccEndTime", each.closes}});
        CourseItem course;
        course.tiId = seed::teacher.uiId;
        CalendarCourseItemWidget entry;
        entry.setCourseItem(course);
        ASSERT_TRUE(waitForAnswers());
        // The entry itself is never shown, which makes isVisible() false for its children.
        // isVisibleTo() tells whether the button would appear along with it.
        EXPECT_EQ(child(&entry, "pushButtonClock")->isVisibleTo(&entry), each.offered);
    }
}

TEST_F(CalendarEntry, KeepsTheCoursesPeriodsAndCanAskAgainAfterAFailure)
{
    const QString call = "coursePeroid.queryCpiListByCiId";
    signIn(seed::teacher);
    CourseItem course;
    course.ciId = 42;
    course.tiId = seed::teacher.uiId;
    CalendarCourseItemWidget entry;
    entry.setCourseItem(course);
    entry.show();
    // Has to exist before the click in order to collect the notice about the failure.
    NoticeLog notices;

    server.fail(call);
    click(&entry, "pushButtonEnterClassroom");
    ASSERT_SOON(notices.texts == QStringList{"网络异常，请求失败"});

    const QJsonObject period{{"cpiId", 7}, {"cpiName", "第一课"}};
    // Replaces the failure with one period. The second click must send a new request, so the
    // failed one may not leave the entry waiting or count as an empty list.
    server.answerBody(call, QJsonObject{{"rows", QJsonArray{period}}});
    click(&entry, "pushButtonEnterClassroom");
    ASSERT_SOON(entry.periods().size() == 1);
    EXPECT_EQ(entry.periods().first().cpiName, "第一课");
    // The number 42 is sent as text.
    EXPECT_EQ(server.lastParams(call)["ciId"], "42");
}

} // namespace
