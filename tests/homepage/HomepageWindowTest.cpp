// The window around the pages, and its ways out.
#include "HomepageTest.h"

#include "account/LoginDialog.h"
#include "account/MenuSetWidget.h"
#include "chat/ChatClient.h"
#include "homepage/editor/CalendarDialog.h"
#include "homepage/sharing/CourseWallPaperDialog.h"
#include "homepage/sharing/ShareCourseDialog.h"

#include <QFileInfo>
#include <QTest>
#include <QWindow>

namespace {

using HomepageWindow = HomepageTest;

TEST_F(HomepageWindow, OnlyTheCloudDiskCoversTheTopBar)
{
    open(seed::teacher);
    const struct {
        const char* button;
        const char* page;
        QRect geometry;
    } cases[] = {{"PButtonCloud", "pageCloudDisk", {74, 14, 940, 564}},
                 {"pushButtonHead", "pageUser", {74, 54, 940, 524}},
                 {"PButtonCloud", "pageCloudDisk", {74, 14, 940, 564}},
                 {"PButtonCourse", "pageCourse", {74, 54, 940, 524}},
                 {"PButtonCreateCourse", "pageCreateCourse", {74, 54, 940, 524}}};
    // The cases run in turn on one homepage, so the cloud disk is entered from two different pages
    // and left again each time. Both shapes end at the same height, 14 + 564 = 54 + 524 = 578: the
    // cloud disk gains just the 40 pixels of the top bar.
    for (const auto& each : cases) {
        click(home(), each.button);
        EXPECT_TRUE(child(home(), each.page)->isVisible()) << each.page;
        EXPECT_EQ(child(home(), "stackedWidgetHomepage")->geometry(), each.geometry);
        EXPECT_EQ(child(home(), "WidgetRightTop")->isVisible(), each.geometry.top() == 54);
    }
}

TEST_F(HomepageWindow, StaysOnEscapeAndAsksOnEveryOtherWayOfClosing)
{
    open(seed::teacher);
    NoticeLog notices;
    // Three attempts leave two questions in the log, because Escape asks nothing. The notices are
    // not set to confirm here, so the homepage has to stay.
    QTest::keyClick(home(), Qt::Key_Escape);
    click(child(home(), "WidgetRightTop"), "PButtonClose");
    home()->windowHandle()->close(); // as the window manager does
    EXPECT_SOON(notices.texts == QStringList({"是否退出？", "是否退出？"}));
    ASSERT_TRUE(home());
    EXPECT_TRUE(home()->isVisible());
}

TEST_F(HomepageWindow, LogsOutFromTheSettingsMenu)
{
    open(seed::teacher);
    // Logging out puts another login dialog into the session. This guarded pointer still follows
    // the former one and turns null when it is deleted.
    const QPointer<LoginDialog> formerLogin = session().loginDialog;
    click(home(), "pbMenuSet");
    EXPECT_TRUE(child(home(), "maskWidget")->isVisible());

    NoticeLog notices;
    // Has to be set before the click that brings up the question.
    notices.confirm = true;
    click(shown<MenuSetWidget>(), "pbLogOut");
    ASSERT_SOON(!home() && !formerLogin && !shown<MenuSetWidget>());
    EXPECT_EQ(notices.texts, QStringList("是否退出登录？"));
    EXPECT_TRUE(session().loginDialog->isVisible());
}

TEST_F(HomepageWindow, ALoginElsewhereClosesItWithItsPoster)
{
    open(seed::teacher);
    // The homepage is told of the other login while the poster is open on top of the sharing
    // dialog. The last wait ends only when the homepage is gone and no modal window is left.
    Script()
        .then([] { click(cards().first(), "pushButtonShareCourse"); })
        .UNTIL(shown<ShareCourseDialog>())
        .then([] { click(shown<ShareCourseDialog>(), "PButtonCreateCourseWallPaper"); })
        .UNTIL(shown<CourseWallPaperDialog>())
        .then([] { home()->slot_SelfLogin(); })
        .UNTIL(!home() && !QApplication::activeModalWidget())
        .run();
    EXPECT_FALSE(ChatClient::getInstance()->isSessionExist(seed::openCourse.ciId));
}

TEST_F(HomepageWindow, MayBeDeletedUnderItsDatePicker)
{
    open(seed::teacher);
    click(home(), "PButtonCreateCourse");
    // The homepage is deleted from within a step, while the calendar it opened is still up; the
    // calendar has to go with it.
    Script()
        .then([] { click(home(), "pushButtonEndDate"); })
        .UNTIL(shown<CalendarDialog>())
        .then([] { delete home(); })
        .UNTIL(!shown<CalendarDialog>())
        .run();
}

TEST_F(HomepageWindow, ShowsTheDefaultHeadWithoutCachingIt)
{
    // An empty path, a picture the server lacks and a path that climbs out of the image directory.
    // Each round builds its own homepage outside the session, after signing in with the changed
    // user.
    for (const char* path : {"", "/image/no-such-head.png", "/../../escaped.png"}) {
        seed::User user = seed::teacher;
        user.headimg = path;
        signIn(user);
        const HomepageDialog homepage;
        EXPECT_SOON(!child<QPushButton>(&homepage, "pushButtonHead")->icon().isNull()) << path;
        // With the empty path this names the image directory itself, so the test is for a file and
        // not for mere existence.
        EXPECT_FALSE(QFileInfo(session().appDataDir + "images" + path).isFile()) << path;
    }
}

} // namespace
