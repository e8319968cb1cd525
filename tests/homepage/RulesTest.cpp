// What the homepage decides without a window.
#include "BuildSettings.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"
#include "homepage/courses/PageGroup.h"
#include "homepage/courses/PassCode.h"
#include "homepage/editor/CourseDraft.h"
#include "homepage/sharing/CourseLinks.h"
#include "homepage/sharing/QrCode.h"
#include "support/Wait.h"

#include <QJsonArray>

namespace {

TEST(PageGroup, HoldsTheCurrentPageAndEndsWithTheLast)
{
    // Groups hold ten pages. Page 15 of 23 lies in 11 to 20, so the group starts at 11 with 10
    // pages; page 21 starts the last group, which has only 3. Page 20 still belongs to the group
    // from 11. Without pages, or one page past the end, the count is 0 and never negative.
    const struct {
        int page, totalPages, firstPage, count;
    } cases[] = {{1, 0, 1, 0},    {1, 2, 1, 2},     {10, 23, 1, 10}, {15, 23, 11, 10},
                 {21, 23, 21, 3}, {20, 20, 11, 10}, {21, 20, 21, 0}};
    for (const auto& each : cases) {
        const PageGroup group = PageGroup::around(each.page, each.totalPages);
        EXPECT_EQ(std::pair(group.firstPage, group.count), std::pair(each.firstPage, each.count))
            << each.page;
    }
}

TEST(PassCode, IsExactlyFourAsciiDigits)
{
    // Leading zeros count, so a code is text and not a number. The last two refusals guard against
    // usual slips: a pattern ending in $ accepts a final newline, and QChar::isDigit accepts
    // full-width digits.
    EXPECT_TRUE(isWellFormedPassCode("0012"));
    for (const char* text : {"", "123", "12345", "12a4", " 1234", "1234\n", "１２３４"})
        EXPECT_FALSE(isWellFormedPassCode(text)) << text;
}

TEST(CourseItem, WordsItsTimes)
{
    // The validity turns the dashes into dots and keeps the seconds, while the schedule keeps the
    // dashes and drops the seconds. A date without a time passes through both.
    CourseItem course;
    course.ciBeginTime = "2024-03-01 09:00:00";
    course.ciEndTime = "2024-06-01";
    EXPECT_EQ(course.validityText(), "2024.03.01 09:00:00-2024.06.01");
    EXPECT_EQ(course.scheduleText(), "2024-03-01 09:00至2024-06-01");
}

TEST(CourseDraft, NamesItsFaultsInOrder)
{
    // The draft checks its name against the words held by the shared DataCenter, so they have to
    // be loaded first.
    const QJsonArray words = {QJsonObject{{"skContent", "代考"}}};
    DataCenter::instance()->slot_getKeywordsInfo_reply_finished({{"body", QJsonObject{{"rows", words}}}});

    CourseDraft draft;
    draft.hasStudentCode = true;
    const QDateTime now = QDateTime::currentDateTime();
    // Each fix cures its own fault and, up to the prices, sets up the next one. The name "代考班" is
    // no longer missing but contains the forbidden word; the student code "0123" is well formed
    // but equals the teacher's. An end one second after the beginning is enough, and a price of 0
    // counts as given.
    const std::pair<const char*, std::function<void()>> faultsAndFixes[] = {
        {"请输入课程名称", [&] { draft.name = "代考班"; }},
        {"课程名称不合法请检查", [&] { draft.name = " "; }},
        {"请输入老师口令", [&] { draft.teacherCode = "012"; }},
        {"老师口令为4位数字", [&] { draft.teacherCode = "0123"; }},
        {"请输入学生口令", [&] { draft.studentCode = "01"; }},
        {"学生口令为4位数字", [&] { draft.studentCode = "0123"; }},
        {"口令不能相同", [&] { draft.studentCode = "4567"; }},
        {"课程起始时间设置有误", [&] { draft.begin = draft.end = now; }},
        {"结束时间必须大于开始时间", [&] { draft.end = now.addSecs(1); }},
        {"请输入课程价格", [&] { draft.coursePrice = 0; }},
        {"请输入直播价格", [&] { draft.livePrice = 0; }},
    };
    for (const auto& [fault, fix] : faultsAndFixes) {
        // The default fault stands in when there is none, so a fault that fails to appear shows up
        // as a difference in text.
        EXPECT_EQ(draft.firstFault().value_or(DraftFault()).text, fault);
        fix();
    }
    EXPECT_FALSE(draft.firstFault());
}

TEST(CourseLinks, OnlyTheClassLinkFollowsTheServiceHost)
{
    // The content arrives percent-encoded and has to go into the link unchanged. An unknown
    // service host falls back to the usual web host.
    const QJsonObject reply = {{"body", QJsonObject{{"content", "a%2Bb"}}}};
    session().serverHost = build::altServiceHost;
    EXPECT_EQ(classLink(reply), QString("http://") + build::altWebHost + "/tovaPc/page/goClass.html?a%2Bb");
    EXPECT_TRUE(liveCourseUrl(7).startsWith(QString("http://") + build::webHost + '/'));
    session().serverHost = "elsewhere.example";
    EXPECT_TRUE(classLink(reply).startsWith(QString("http://") + build::webHost + '/'));
}

TEST(CourseLinks, ASchoolsAddressGetsOneScheme)
{
    EXPECT_EQ(networkSchoolUrl("school.example:81/a?b=http://c"), "http://school.example:81/a?b=http://c");
    EXPECT_EQ(networkSchoolUrl("https://school.example"), "https://school.example");
}

TEST(QrCode, HasNoQuietZoneAndIsNullForTooLongAText)
{
    // One letter fits the smallest QR code, 21 modules wide, which makes 168 pixels at 8 each. The
    // corner pixel is black only if the finder pattern starts right at the edge. 5000 letters
    // exceed the largest code.
    const QImage code = createQrCodeImage("a", 8);
    EXPECT_EQ(code.size(), QSize(21 * 8, 21 * 8));
    EXPECT_EQ(code.pixelColor(0, 0), Qt::black);
    EXPECT_TRUE(createQrCodeImage(QString(5000, 'x'), 8).isNull());
}

} // namespace
