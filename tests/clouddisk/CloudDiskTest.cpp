/*
 * Drives the cloud disk window against a test server: browsing, paging, sharing into a class, and
 * previews of pictures and videos. The fixture signs in a teacher and shows the window; a test
 * then calls init, or openInClass for the classroom form, and waits for the rows because lists
 * arrive asynchronously. Results are read from what the rows show and from what signals carry. To
 * reach the error paths, a test makes the server refuse, answer or fail a call by its name.
 */
#include "clouddisk/CloudDiskForm.h"
#include "clouddisk/ImageFullScreenDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "support/Paths.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest/qtestkeyboard.h>

namespace {

const char listCall[] = "fileResource.queryResourceList";
const QStringList seededFiles{"备课资料", "认识三角形.pptx", "图形与几何.png", "正弦曲线.mp4",
                              "课间铃声.mp3"};

class CloudDisk : public ServerTest
{
protected:
    // The window is a member, so it is built before this body signs in. It has to be shown because
    // names() counts visible buttons, and nothing is visible inside a hidden window.
    CloudDisk()
    {
        signIn(seed::teacher);
        disk.show();
    }

    // Hands over the class data before init starts the listing. The type filter decides which rows
    // offer sharing, and returning only once the seeded files are listed lets a test look at the
    // buttons without waiting again.
    void openInClass(const QString& typeFilter, bool classRunning = true)
    {
        disk.initClassroomData(seed::openCourse.ciId, seed::teacher.uiId, typeFilter, false, true, true,
                               classRunning);
        disk.init(true, 3);
        disk.show();
        ASSERT_SOON(names() == seededFiles);
    }

    /// The names in the rows shown, or in those of them that show a certain button.
    QStringList names(const QString& withButton = "PButtonName") const
    {
        // Hidden rows are passed over, since their buttons are not visible either. With another
        // button's name, rows that do not show that button drop out as well.
        QStringList list;
        for (const QWidget* row : disk.findChildren<QWidget*>("widgetResource")) {
            if (child(row, withButton)->isVisible())
                list << textOf(row, "PButtonName");
        }
        return list;
    }

    // Waits for the row first, so it can follow init directly. The visibility check keeps a hidden
    // row of the same name from being clicked, and the return ends the loop because a click may
    // change the rows it walks over.
    void clickInRow(const QString& name, const QString& button)
    {
        ASSERT_SOON(names().contains(name));
        for (const QWidget* row : disk.findChildren<QWidget*>("widgetResource")) {
            if (row->isVisible() && textOf(row, "PButtonName") == name)
                return click(row, button);
        }
    }

    // An empty size means that nothing has been drawn yet. Pictures and video frames appear in the
    // same label, so both kinds of preview are awaited this way.
    QSize previewSize() const
    {
        return child<QLabel>(&disk, "labelScreen")->pixmap(Qt::ReturnByValue).size();
    }

    CloudDiskForm disk;
};

} // namespace

TEST_F(CloudDisk, BrowsesOwnFoldersAndTheLibrary)
{
    disk.init(false, 1);
    ASSERT_SOON(names() == seededFiles);
    EXPECT_EQ(names("PButtonShare"), QStringList());

    clickInRow("备课资料", "PButtonName");
    EXPECT_SOON(names() == QStringList{"星空.png"});
    click(&disk, "PButtonBack");
    // There is no wait here: going back has to show the parent folder at once.
    EXPECT_EQ(names(), seededFiles);

    signIn(seed::student1);
    disk.init(false, 1);
    // Checked before events can run, because init itself must clear the list. Waiting would let
    // the former user's rows stay on screen for a moment unnoticed.
    EXPECT_EQ(names(), QStringList()) << "the former user's files";
    EXPECT_SOON(textOf(&disk, "labelEmpty") == "暂无文件");
    click(&disk, "pbLibrary");
    EXPECT_SOON(names().contains("山水画.png"));
}

TEST_F(CloudDisk, ReportsAFailureAndRecoversOnItsTimerWithPages)
{
    server.refuse(listCall, "服务繁忙");
    disk.init(false, 1);
    ASSERT_SOON(toastText() == "服务繁忙");
    EXPECT_EQ(textOf(&disk, "labelEmpty"), "加载失败");

    QJsonArray rows;
    // Nine rows are one more than a page holds: the first page shows 1 to 8, and the next one only
    // "9".
    for (int id = 1; id <= 9; ++id)
        rows << QJsonObject{{"nfrId", id}, {"nfrType", "5"}, {"nfrName", QString::number(id)}};
    server.answerBody(listCall, QJsonObject{{"rows", rows}});
    disk.SetRefreshTimerEnabled(true);
    // The short interval makes the refresh come almost at once. No further init is called, so the
    // list can recover only through this timer, which is stopped again before the paging is
    // checked.
    disk.findChild<QTimer*>()->setInterval(1);
    ASSERT_SOON(names().size() == 8);
    disk.SetRefreshTimerEnabled(false);

    click(&disk, "PButtonNext");
    EXPECT_EQ(names(), QStringList{"9"});
    // Changing the mode has to lead back to the first page, whose first row is "1".
    disk.SetTeacherMode(0);
    EXPECT_EQ(names().value(0), "1");
}

TEST_F(CloudDisk, OffersOnlyWhatTheSceneCanShow)
{
    openInClass("", false);
    EXPECT_EQ(names("PButtonShare"), QStringList());
    EXPECT_TRUE(names("PButtonOpen").contains("正弦曲线.mp4"));

    // The filter lists resource types by number. The video is type 8 and can be shared; the folder
    // and the picture are outside the filter and can only be opened, and the presentation offers
    // neither.
    openInClass("1,7,8,9");
    EXPECT_EQ(names("PButtonShare"), QStringList({"正弦曲线.mp4", "课间铃声.mp3"}));
    EXPECT_EQ(names("PButtonOpen"), QStringList({"备课资料", "图形与几何.png"}));

    // The signal is overloaded: this form carries type, address and name, the other one the ids,
    // first page and page count of a document.
    QSignalSpy shared(&disk,
                      qOverload<int, const QString&, const QString&>(&CloudDiskForm::signal_cloud_share));
    QSignalSpy closed(&disk, &CloudDiskForm::Signal_Clolse_CloudDisk);
    clickInRow("正弦曲线.mp4", "PButtonShare");
    const QString url = "http://" + server.host() + "/uds/upload/image/sample-video.mp4";
    EXPECT_EQ(shared.value(0), QVariantList({8, url, "正弦曲线.mp4"}));
    EXPECT_EQ(closed.value(0), QVariantList{false});
}

TEST_F(CloudDisk, ASharedDocumentsPagesLieOnTheFileServer)
{
    openInClass("1,2,3,4,5");
    QSignalSpy shared(&disk, qOverload<int, int, const QString&, int>(&CloudDiskForm::signal_cloud_share));
    clickInRow("认识三角形.pptx", "PButtonShare");
    // A document is shared by the name of its first page and the number of pages, so
    // "triangles-1.png" with 4 ends at "triangles-4.png". Fetching that last page shows that the
    // ids, name and count lead to a real file.
    ASSERT_EQ(shared.value(0),
              QVariantList({seed::openCourse.ciId, seed::teacher.uiId, "triangles-1.png", 4}));

    DownloadZk lastPage(seed::openCourse.ciId, seed::teacher.uiId, homePath("triangles-4.png"), nullptr);
    EXPECT_SOON(!QImage(homePath("triangles-4.png")).isNull());
}

TEST(ResourceNode, WithAnUnsafeAddressOrPageNameIsNotShared)
{
    const QJsonObject rows[] = {
        {{"nfrType", 8}, {"nfrUrl", "file:///etc/passwd"}},
        {{"nfrType", 2}, {"startFileName", "../a-1.png"}, {"fileNameCount", 3}},
        {{"nfrType", 2}, {"startFileName", "a-1.png"}, {"fileNameCount", 2000000000}},
    };
    // The filter admits both types, so a refusal can come only from the address, the page name or
    // the page count.
    for (const QJsonObject& row : rows)
        EXPECT_FALSE(ResourceNode::fromRow(row).isShareable("2,8")) << testing::PrintToString(row);
}

TEST_F(CloudDisk, PreviewsAPictureAlsoInFullScreen)
{
    QSignalSpy masks(&disk, &CloudDiskForm::Signal_ShowMask);
    disk.init(false, 1);
    clickInRow("图形与几何.png", "PButtonOpen");
    ASSERT_SOON(!previewSize().isEmpty());

    sendMouse(child(&disk, "labelScreen"), QEvent::MouseButtonDblClick, {5, 5});
    EXPECT_TRUE(shown<ImageFullScreenDialog>());
    // The full screen dialog has to go along with the session. The mask signal is expected once
    // with true for opening and once with false for closing.
    disk.slot_SelfLogin();
    EXPECT_FALSE(shown<ImageFullScreenDialog>());
    EXPECT_EQ(masks, QList<QVariantList>({{true}, {false}}));
}

TEST_F(CloudDisk, PlaysAVideoToItsEndAndSaysWhenItCannot)
{
    disk.init(false, 1);
    clickInRow("正弦曲线.mp4", "PButtonOpen");
    ASSERT_SOON(!previewSize().isEmpty());
    EXPECT_TRUE(child<QAbstractButton>(&disk, "PButtonPlay")->isChecked());

    // The End key moves close to the end, so the 20 second video need not be played through. The
    // play button unchecks itself there.
    QTest::keyClick(child(&disk, "sliderPosition"), Qt::Key_End);
    ASSERT_TRUE(
        waitUntil([&] { return !child<QAbstractButton>(&disk, "PButtonPlay")->isChecked(); }, 15'000));
    EXPECT_EQ(textOf(&disk, "labelPosition"), "00:20 / 00:20");

    // Playing again after the end asks the server anew, so a download that fails now has to
    // replace the last frame with the error text.
    server.fail("download");
    click(&disk, "PButtonPlay");
    EXPECT_SOON(textOf(&disk, "labelScreen") == "加载失败");
}
