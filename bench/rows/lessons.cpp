// What stays behind in memory when a user goes from one class to the next.
#include "bench/Bench.h"
#include "classroom/ClassroomDialog.h"
#include "classroom/ClassroomForm.h"
#include "foundation/session/ProcessMemory.h"
#include "homepage/ModalRuns.h"
#include "tests/homepage/HomepageTest.h"

#include <QPushButton>

namespace {

class LessonsBench : public HomepageTest
{
protected:
    static ClassroomForm& classroom() { return shown<ClassroomDialog>()->form(); }

    /// From the homepage into a class, with the own camera running, and back.
    static void giveLesson()
    {
        Script()
            .UNTIL(cardOf(seed::openCourse))
            .then([] { click(cardOf(seed::openCourse), "pushButtonEnterClassroom"); })
            .UNTIL(shown<ClassroomDialog>() && !classroom().PButtonStartStop->isHidden())
            .then([] { classroom().PButtonStartStop->click(); })
            .UNTIL(shown<ClassroomDialog>()->FindWidgetMedia(seed::teacher.uiId, MediaType::Camera1))
            .then([] { shown<ClassroomDialog>()->close(); })
            .UNTIL(!isClassroomRunning())
            .run();
    }

    double memoryAfter(int lessons)
    {
        for (int lesson = 0; lesson < lessons && !HasFailure(); ++lesson)
            giveLesson();
        // Both figures are taken in the same state: with the new homepage complete and painted.
        EXPECT_SOON(cardOf(seed::openCourse) && isAllAnswered());
        home()->repaint();
        return processPagefileUsage() / (1024.0 * 1024.0);
    }
};

} // namespace

TEST_F(LessonsBench, lessons)
{
    qputenv("TOVA_TEST_CAMERAS", "1");
    NoticeLog questions;
    questions.confirm = true;
    open(seed::teacher);

    const double afterTwo = memoryAfter(2);
    const double afterTwenty = memoryAfter(18);
    reportRow({"after 20 classes", afterTwenty}, {"after 2", afterTwo}, "MiB", 1.1);
}
