// Creating and editing courses.
#include "HomepageTest.h"

#include "devserver/core/Uploads.h"
#include "foundation/widgets/widgetImageCut.h"
#include "homepage/editor/CalendarDialog.h"
#include "support/FakePicker.h"
#include "support/Paths.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Serves new and existing courses alike; the parameter flag is "1" for the former and "2" for the
// latter.
const QString saveCall = "course.saveOrUpdate";
const QString typesCall = "platform.queryByNiId";

// Finds a day's button by its place in a grid whose weeks begin on Monday. 1 March 2020 is a
// Sunday, weekday 7, so the 31st is in cell 7 + 31 - 1 = 37.
QPushButton* cellOf(const QWidget* calendar, const QDate& date)
{
    const int number = QDate(date.year(), date.month(), 1).dayOfWeek() + date.day() - 1;
    return child<QPushButton>(calendar, QString("PButtonDay_%1").arg(number));
}

class CourseEditor : public HomepageTest
{
protected:
    void SetUp() override { open(seed::teacher); }

    static QWidget* editor() { return child(home(), "pageCreateCourse"); }
    static QComboBox* classrooms() { return child<QComboBox>(editor(), "cb_ClassroomType"); }
    static bool hasPoster() { return child<widgetImageCut>(editor(), "WidgetPC")->hasImage(); }
    static void type(const QString& field, const QString& text) { typeText(child(editor(), field), text); }

    // A failed ASSERT leaves only this helper, not the test that called it, so a test may run on
    // with a form that is not ready. The same holds for edit() and cancel().
    void create()
    {
        click(home(), "PButtonCreateCourse");
        ASSERT_TRUE(waitForAnswers());
    }

    void edit(const seed::Course& course)
    {
        // The cards come with a server answer, so the card has to be waited for before it can be
        // clicked.
        ASSERT_SOON(cardOf(course));
        click(cardOf(course), "pushButtonEditCourse");
        ASSERT_TRUE(waitForAnswers());
    }

    void cancel()
    {
        click(editor(), "PButtonCancel");
        // Waiting here keeps answers meant for this opening from arriving during the next one.
        ASSERT_TRUE(waitForAnswers());
    }

    /// Picks the 15th of a coming month, at 08:05.
    static QString pickDate(const QString& button, int monthsAhead)
    {
        const QDate month = QDate::currentDate().addMonths(monthsAhead);
        // The 15th exists in every month, so the date is valid whatever today is.
        const QDate date(month.year(), month.month(), 15);
        // Refers to local variables, so the script that calls it has to run before this function
        // returns.
        const auto pick = [&] {
            CalendarDialog* calendar = shown<CalendarDialog>();
            // The clicks are counted from the current month, so the calendar has to open on it.
            for (int i = 0; i < monthsAhead; ++i)
                click(calendar, "pushButtonForward");
            click(cellOf(calendar, date));
            child<QSpinBox>(calendar, "spinBoxHour")->setValue(8);
            child<QSpinBox>(calendar, "spinBoxMinute")->setValue(5);
            click(calendar, "PButtonSend");
        };
        // Choosing is a step of its own that waits for the dialog, since the dialog only exists
        // after the button has been clicked.
        Script().then([&] { click(editor(), button); }).UNTIL(shown<CalendarDialog>()).then(pick).run();
        // The digits are no format letters and are copied as they stand. With the 15th of May 2030
        // the result is "2030-05-15 08:05:00", the form in which the server gets it.
        return date.toString("yyyy-MM-dd 08:05:00");
    }

    // Fills what a save without further choices needs and leaves the start date, price and poster
    // at their defaults.
    static void fillLeast()
    {
        type("LEditCName", "新课程");
        type("LEditTiPassword", "0123");
        pickDate("pushButtonEndDate", 1);
    }

    /// Offers a red picture of that size, padded to a file size if one is given.
    void choosePoster(const QSize& size, qint64 fileSize = 0)
    {
        const QString path = homePath("海报.png");
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path);
        if (fileSize > 0)
            QFile::resize(path, fileSize);
        picker.chooses(path);
        // Without this a toast from an earlier choice could be taken for the answer to this one.
        dropToast();
        click(editor(), "PButtonUploadPoster");
    }

    // The form hides once the save has succeeded, so the parameters are read after that. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    QJsonObject confirm()
    {
        click(editor(), "PButtonOk");
        EXPECT_SOON(!editor()->isVisible());
        return server.lastParams(saveCall);
    }

    // Reads the file that the server stored under the saved path, so it checks the upload and not
    // just the parameter. A missing file gives a null image.
    QImage coverOf(const QJsonObject& saved)
    {
        return QImage(devserver::uploadFile(server.backend(), saved["ciCoverImg"].toString()));
    }

    FakePicker picker;
};

TEST_F(CourseEditor, CreatesACourseWithExactlyTheseParameters)
{
    create();
    // Spaces, "&" and "%2" have a meaning in encoded requests and must arrive unchanged.
    type("LEditCName", " 书法 & 100%2");
    // The field does not take the letter: "0x123" is saved as "0123", leading zero included.
    type("LEditTiPassword", "0x123");
    click(editor(), "radioStudentCode");
    type("LEditStudentCode", "4567");
    const QString begin = pickDate("pushButtonStartDate", 1);
    const QString end = pickDate("pushButtonEndDate", 2);
    classrooms()->setCurrentIndex(2);
    click(editor(), "radioButtonForMoney");
    child<QDoubleSpinBox>(editor(), "DSBoxCPrice")->setValue(99.5);
    child<QDoubleSpinBox>(editor(), "DSBoxAPrice")->setValue(3);
    choosePoster({900, 540});

    const QJsonObject saved = confirm();
    const QString origin = "这是PC客户端创建的课程";
    // Comparing the whole object makes a missing, additional or renamed parameter fail as well as
    // a wrong value. Numbers are sent as text, prices with two decimals: 3 becomes "3.00".
    EXPECT_EQ(saved, QJsonObject({{"branchPrice", "3.00"},
                                  {"ciBeginTime", begin},
                                  {"ciCoverImg", server.lastParams("upload").value("path")},
                                  {"ciDetailDesc", origin},
                                  {"ciEndTime", end},
                                  {"ciFrom", "2"},
                                  {"ciMaxNumber", "9999"},
                                  {"ciName", " 书法 & 100%2"},
                                  {"ciNumber", textOf(editor(), "LEditCourseNumber")},
                                  {"ciPassword", "4567"},
                                  {"ciPrice", "99.50"},
                                  {"ciTags", "舞蹈类"},
                                  {"ciType", "1"},
                                  {"densityFree", "0"},
                                  {"flag", "1"},
                                  {"maxPlayers", "16"},
                                  {"niId", "1"},
                                  {"oneOnlineLogo", origin},
                                  {"sccType", "1"},
                                  {"tiId", "101"},
                                  {"tiPassword", "0123"},
                                  {"twoOnlineLogo", origin}}));
    // The 900x540 picture is halved. The pixel near the corner shows that it fills the whole
    // cover.
    EXPECT_EQ(coverOf(saved).size(), QSize(450, 270));
    EXPECT_EQ(coverOf(saved).pixelColor(440, 260), Qt::red);

    // Opened again and left alone, it is saved as it was.
    ASSERT_SOON(courseNames().value(0).contains("书法"));
    click(cards().first(), "pushButtonEditCourse");
    ASSERT_TRUE(waitForAnswers());
    QJsonObject savedAgain = confirm();
    // take() also removes the id, which the first save did not have, so that the rest can be
    // compared.
    EXPECT_EQ(savedAgain.take("ciId"), "1008");
    EXPECT_EQ(savedAgain["flag"], "2");
    // These two may differ between the saves and are evened out before the comparison.
    for (const char* key : {"flag", "ciCoverImg"})
        savedAgain[key] = saved[key];
    EXPECT_EQ(savedAgain, saved);
}

TEST_F(CourseEditor, ADoubleClickMakesOneCourseWithTheDefaultPoster)
{
    create();
    click(editor(), "PButtonOk");
    EXPECT_EQ(toastText(), "请输入课程名称");

    fillLeast();
    // QPushButton::click() emits at once, so the second click comes before the answer to the first
    // has been handled.
    child<QPushButton>(editor(), "PButtonOk")->click();
    child<QPushButton>(editor(), "PButtonOk")->click();
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(server.count(saveCall), 1);

    const QJsonObject saved = server.lastParams(saveCall);
    // An untouched form makes a free course: no price and no maxPlayers, where the paid course
    // above sent "0" here.
    EXPECT_EQ(saved["densityFree"], "1");
    EXPECT_EQ(saved["ciPrice"], "0.00");
    EXPECT_EQ(saved["sccType"], "6");
    EXPECT_FALSE(saved.contains("maxPlayers"));
    // With no poster chosen one is uploaded all the same, and it reaches into the corner of the
    // cover.
    EXPECT_NE(coverOf(saved).pixelColor(440, 10), Qt::white);
}

TEST_F(CourseEditor, EveryFailureOfASaveIsToldAndKeepsTheForm)
{
    create();
    fillLeast();
    // A message from the server is shown as it is, even if a filename comes with it. An empty
    // message or an answer of the wrong shape gives the general text of the step that failed.
    const struct {
        QString call;
        QByteArray answer;
        QString toast;
    } cases[] = {{"upload", "<html>", "网络异常，上传课程海报失败"},
                 {"upload", R"({"msg": "空间不足", "filename": "/image/a.png"})", "空间不足"},
                 {"upload", R"({"msg": ""})", "网络异常，上传课程海报失败"},
                 {saveCall, "[]", "网络异常，创建课程失败"},
                 {saveCall, R"({"msg": "课程号已存在"})", "课程号已存在"}};
    for (const auto& each : cases) {
        dropToast();
        server.answerBytes(each.call, each.answer);
        click(editor(), "PButtonOk");
        ASSERT_SOON(toastText() == each.toast) << each.toast;
        server.restore(each.call);
    }
    // The upload comes first and its failure ends the save, so only the last two of the five cases
    // got as far as this call.
    EXPECT_EQ(server.count(saveCall), 2);
    // The name typed before the failures is still there, and the same form can now be saved.
    EXPECT_EQ(confirm()["ciName"], "新课程");
}

TEST_F(CourseEditor, TellsWhenNumberOrClassroomsCannotBeHad)
{
    // Opening the form asks for the course number and the classroom types in separate calls, and
    // each failure has its own text.
    const struct {
        QString call;
        QString toast;
    } cases[] = {{"course.getCiNumber", "网络异常，创建课程失败"}, {typesCall, "网络异常，获取教室信息失败"}};
    for (const auto& each : cases) {
        server.fail(each.call);
        click(home(), "PButtonCreateCourse");
        EXPECT_SOON(toastText() == each.toast) << each.toast;
        server.restore(each.call);
        cancel();
    }
}

TEST_F(CourseEditor, SendsNoClassroomTypeWhenThereIsNoneToChoose)
{
    server.answerBody(typesCall, QJsonArray());
    create();
    EXPECT_EQ(textOf(editor(), "le_ClassroomType"), "无教室");
    cancel();

    server.answerBody(typesCall,
                      QJsonArray{QJsonObject{{"nsOrderType", 4}}, QJsonObject{{"nsOrderType", 9}}});
    create();
    EXPECT_FALSE(classrooms()->isVisible());
    fillLeast();
    EXPECT_FALSE(confirm().contains("sccType"));
}

TEST_F(CourseEditor, RefusesPostersThatAreTooSmallOrTooLarge)
{
    create();
    // Each size is one pixel short in one direction; 450x270 itself is accepted below.
    for (const QSize size : {QSize(449, 270), QSize(450, 269)}) {
        choosePoster(size);
        EXPECT_EQ(toastText(), "海报尺寸须大于450*270");
    }
    // One byte more than 10 * 1024 * 1024 = 10485760. The refusals come before the accepted
    // poster, as hasPoster() could not tell afterwards whether a refused one had been taken.
    choosePoster({450, 270}, 10485761);
    EXPECT_EQ(toastText(), "图片大小超过10M");
    EXPECT_FALSE(hasPoster());
    choosePoster({450, 270}, 10485760);
    EXPECT_TRUE(hasPoster());
}

TEST_F(CourseEditor, ACourseTakesNothingFromTheOneEditedBeforeAndKeepsACoverThatDidNotLoad)
{
    // Nothing is stored under this path, so the cover cannot be loaded into the form.
    server.db().run("UPDATE courses SET ciCoverImg = '/image/lost.png' WHERE ciId = ?",
                    {seed::openCourse.ciId});
    edit(seed::lockedCourse);
    ASSERT_TRUE(hasPoster());
    cancel();

    edit(seed::openCourse);
    const QJsonObject saved = confirm();
    // The course edited before had a pass code and a poster. Neither turns up here, and the cover
    // path is sent back as it was, without uploading a substitute.
    EXPECT_EQ(saved["ciPassword"], "");
    EXPECT_EQ(saved["ciCoverImg"], "/image/lost.png");
    EXPECT_EQ(server.count("upload"), 0);
}

TEST_F(CourseEditor, DropsTheAnswersToAnEarlierOpening)
{
    server.stall("course.getCiNumber");
    // Holds back one call only, so the second opening gets its own classroom types at once.
    server.stallNext(typesCall);
    click(home(), "PButtonCreateCourse");
    // Both calls must have reached the server before the form is cancelled, or there would be no
    // late answers to drop.
    ASSERT_TRUE(waitForCalls("course.getCiNumber") && waitForCalls(typesCall));
    click(editor(), "PButtonCancel");
    click(cardOf(seed::openCourse), "pushButtonEditCourse");

    server.release("course.getCiNumber");
    server.release(typesCall);
    ASSERT_TRUE(waitForAnswers());
    // The late number must not replace the course's own, nor the late types be added to the three
    // already listed.
    EXPECT_EQ(textOf(editor(), "LEditCourseNumber"), seed::openCourse.ciNumber);
    EXPECT_EQ(classrooms()->count(), 3);
}

TEST_F(CourseEditor, DropsThePosterOfAnEarlierOpening)
{
    server.db().run("UPDATE courses SET ciCoverImg = '/image/slow.png' WHERE ciId = ?",
                    {seed::openCourse.ciId});
    // The picture is really there, so the download succeeds once released and only the closed form
    // keeps it from being shown.
    devserver::storeUpload(server.backend(), "/image/slow.png", readFile(":/res/revise/defaultWallPage.png"));
    server.stall("download");
    // Searching lists the course anew, with the cover path just written.
    search(seed::openCourse.ciNumber);
    ASSERT_SOON(cards().size() == 1);
    click(cards().first(), "pushButtonEditCourse");
    // Plain clicks are used because cancel() and create() wait for answers while the download is
    // being held.
    click(editor(), "PButtonCancel");
    click(home(), "PButtonCreateCourse");

    server.release("download");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(hasPoster());
}

TEST(CalendarDialog, ConfirmsOnlyADayFromTodayOnThatWasChosenInTheShownMonth)
{
    CalendarDialog calendar({500, 400});
    calendar.show();
    const QDate today = QDate::currentDate();
    const QWidget* confirm = child(&calendar, "PButtonSend");
    EXPECT_EQ(cellOf(&calendar, today)->text(), "今");
    EXPECT_TRUE(confirm->isEnabled());

    click(&calendar, "pushButtonForward");
    click(&calendar, "pushButtonPrevious");
    // Turning the page drops the choice: today is still marked after coming back, but has to be
    // chosen again.
    EXPECT_TRUE(cellOf(&calendar, today)->isChecked());
    EXPECT_FALSE(confirm->isEnabled());

    // A month of 31 days that begins on a Sunday needs the sixth row.
    calendar.setDateTime({{2020, 3, 31}, {7, 9, 30}});
    EXPECT_EQ(textOf(&calendar, "PButtonDay_7"), "1");
    EXPECT_TRUE(child<QPushButton>(&calendar, "PButtonDay_37")->isChecked());
    // A day in the past can be marked by setting it, but neither clicked nor confirmed.
    EXPECT_FALSE(child(&calendar, "PButtonDay_37")->isEnabled() || confirm->isEnabled());
    EXPECT_EQ(textOf(&calendar, "labelDate"), "2020年3月31日");

    click(&calendar, "pushButtonToday");
    EXPECT_TRUE(confirm->isEnabled());
    // Going to today replaces the date and keeps the time of 07:09 set above; the 30 seconds are
    // dropped.
    EXPECT_EQ(calendar.selectedDateTimeText(), today.toString("yyyy-MM-dd 07:09:00"));
}

} // namespace
