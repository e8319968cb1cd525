// The cloud disk inside the classroom, on the teacher's seeded files.
#include "ClassroomTest.h"

#include "clouddisk/CloudDiskForm.h"
#include "foundation/session/Files.h"
#include "support/FakePicker.h"
#include "support/Paths.h"

namespace {

// Pictures and documents both arrive as this type, so the tests count them together.
constexpr int pictureMessage = 72;

class CloudDiskInClass : public ClassroomTest
{
protected:
    /// The share button in the row of that file; null while there is no such row.
    QWidget* shareButton(const QString& fileName) const
    {
        // Only visible rows count. The button itself may still be hidden, which is how a file that
        // cannot be shared in the current scene shows.
        for (const QWidget* row : window->findChildren<QWidget*>("widgetResource")) {
            if (row->isVisible() && textOf(row, "PButtonName") == fileName)
                return child(row, "PButtonShare");
        }
        return nullptr;
    }

    void share(const QString& fileName)
    {
        ASSERT_SOON(ui().PButtonCloud->isEnabled()); // not while the board loads a picture
        clickOnBar(ui().PButtonCloud);
        ASSERT_SOON(shareButton(fileName));
        click(shareButton(fileName));
    }

    bool isMasked() const { return child(window.get(), "cloudMask")->isVisible(); }
};

} // namespace

TEST_F(CloudDiskInClass, PicturesAndDocumentsGoToTheBoardAndVideosToThePlayer)
{
    giveClass();
    Peer& student = join(seed::student1);

    share("图形与几何.png");
    EXPECT_FALSE(isMasked());
    ASSERT_SOON(student.messages(pictureMessage).size() == 1);
    share("认识三角形.pptx");
    // The count goes on from the picture's message, so the document adds exactly one, and that one
    // tells its four pages.
    ASSERT_SOON(student.messages(pictureMessage).size() == 2);
    EXPECT_EQ(student.messages(pictureMessage).last()["totalPageCount"], "4");

    clickOnBar(ui().PButtonMode);
    ASSERT_SOON(ui().SWPageTeaching->isVisible() && ui().PButtonCloud->isEnabled());
    clickOnBar(ui().PButtonCloud);
    ASSERT_SOON(shareButton("正弦曲线.mp4"));
    // The picture keeps its row in the teaching scene but loses its share button, so the pointer
    // is valid here.
    EXPECT_FALSE(shareButton("图形与几何.png")->isVisible());
    const NoticeLog notices; // a busy machine may take too long over making the sample
    click(shareButton("正弦曲线.mp4"));
    EXPECT_SOON(student.heard("new_media_coming 101:4") && ui().SWPageMediaPlay->isVisible());
}

TEST_F(CloudDiskInClass, TakesItsMaskAlongWhenAClassStarts)
{
    enter(seed::student1);
    // QAbstractButton::click() works without the bars being up, so clickOnBar() is not needed.
    ui().PButtonCloud->click();
    EXPECT_TRUE(isMasked());
    EXPECT_FALSE(ui().PButtonCloud->isChecked());

    // The student has left the disk open. The start of the class has to remove both the mask and
    // the form, without any click.
    startClassOf(join(seed::teacher));
    EXPECT_SOON(!isMasked() && !shown<CloudDiskForm>());
}

TEST_F(CloudDiskInClass, LocalPictureReachesTheBoard)
{
    giveClass();
    Peer& student = join(seed::student1);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(savePicture(picture, homePath("red.png")));

    FakePicker picker;
    // The answer is laid ready before the click that asks for a file.
    picker.chooses(homePath("red.png"));
    clickOnBar(ui().PButtonSharePicture);
    EXPECT_SOON(student.messages(pictureMessage).size() == 1);
}
