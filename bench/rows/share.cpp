// How long one tick of desktop sharing holds the GUI thread, on a screen of 1920×1080.
#include "bench/Bench.h"
#include "tests/classroom/ClassroomTest.h"

#include <QScreen>

using ShareOnScreen = ClassroomTest;

TEST_F(ShareOnScreen, share)
{
    giveClass(Scene::Teaching);
    Peer& student = join(seed::student1);
    clickOnBar(ui().PButtonShareDesktop);
    ASSERT_SOON(student.heard("new_media_coming 101:4"));
    const user_media_t share{seed::teacher.uiId, MediaType::Share};
    student->pull_stream(&share);
    ASSERT_SOON(student.probe.frameCount > 0);

    const auto bareGrab = [screen = window->screen(), size = window->size()] {
        const QPixmap desktop = screen->grabWindow(0, 0, 30, size.width(), size.height() - 30);
        EXPECT_FALSE(desktop.toImage().convertToFormat(QImage::Format_RGB888).isNull());
    };
    // In turns, so that both meet the same machine, with the stand-in compressing in the background.
    std::vector<double> ticks;
    std::vector<double> grabs;
    for (int run = 0; run < 61; ++run) {
        ticks.push_back(elapsedMs([this] { fire("TShareDesktop"); }));
        grabs.push_back(elapsedMs(bareGrab));
    }
    reportRow({"one tick", median(ticks)}, {"a bare grab and conversion", median(grabs)}, "ms", 1.5);
}
