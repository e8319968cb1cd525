// What stays behind in memory when a user goes from one class to the next.
#include "bench/Bench.h"
#include "classroom/ClassroomDialog.h"
#include "classroom/ClassroomForm.h"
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

    /// The heap in use after that many more classes, with the new homepage complete and painted and the
    /// former one deleted. What the heap keeps of a class's freed memory for the next does not count: it
    /// changes by megabytes from run to run, and does not grow with the classes.
    double memoryAfter(int lessons)
    {
        for (int lesson = 0; lesson < lessons && !HasFailure(); ++lesson)
            giveLesson();
        EXPECT_SOON(cardOf(seed::openCourse) && isAllAnswered());
        home()->repaint();
        settle();
        return heapInUseMiB();
    }
};

} // namespace

TEST_F(LessonsBench, lessons)
{
    qputenv("TOVA_TEST_CAMERAS", "1");
    NoticeLog questions;
    questions.confirm = true;
    open(seed::teacher);

    // The first classes fill caches of fonts and pictures, and load libraries.
    const double afterFour = memoryAfter(4);
    const double afterTwentyFour = memoryAfter(20);
    reportRow({"after 24 classes", afterTwentyFour}, {"after 4", afterFour}, "MiB", 1.1);
}
