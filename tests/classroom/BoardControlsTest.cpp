/*
 * Checks which buttons the classroom's bottom bar offers and what they do to the board, as the
 * scene, the speaking right and the picture on the board change. The window under test belongs to
 * the teacher or to a student, and peers play the others. The bar is compared as one string of
 * button names in the order seen. What the others get is read from a peer's messages, after
 * catchUp where the point is that nothing more was sent.
 */
#include "ClassroomTest.h"

#include "devserver/relays/RelayServer.h"
#include "foundation/session/Files.h"
#include "whiteboard/WidgetBlackboard.h"

namespace {

class BoardControls : public ClassroomTest
{
protected:
    WidgetBlackboard& board() const { return *ui().SWPageBlackboard; }

    /// The buttons of the bottom bar that can be seen, from left to right and without their common prefix.
    QString buttons()
    {
        showBars();
        settle();
        // The map sorts by the horizontal position on the screen, which can be compared even
        // between buttons with different parents. It keeps one button per position.
        QMap<int, QString> byPosition;
        for (const auto* button : ui().WidgetBottom->findChildren<QPushButton*>()) {
            if (button->isVisible() && button != ui().pbMute)
                byPosition[button->mapToGlobal({}).x()] = button->objectName().remove("PButton");
        }
        return byPosition.values().join(' ');
    }

    /// Has the teacher show page 2 of a document whose pages are larger than the board.
    void showDocument(Peer& teacher, int pageCount)
    {
        QImage page(1500, 2000, QImage::Format_Mono);
        page.fill(1);
        // The pages are stored before the message names them, because the board loads them when it
        // arrives.
        const auto* relay = server.backend().relay<devserver::RelayServer>();
        for (int number = 1; number <= pageCount; ++number)
            savePicture(page, relay->storedFile(roomId, teacher.id, QString("unit-1-%1.png").arg(number)));
        teacher.send(72, board::pictureMessage({board::DocumentFile, "unit-1", teacher.id, 0, 2, pageCount},
                                               false, teacher.id));
        ASSERT_SOON(board().pageCount() == pageCount);
    }

    void receiveRight(Peer& teacher)
    {
        // Giving the right takes two steps, stop_tag and then message 107. The wait ensures that
        // the window has taken it in before a test looks at the bar.
        teacher->stop_tag(teacher.id);
        teacher.send(107);
        ASSERT_SOON(holdsSpeakingRight());
    }

    void drawLine()
    {
        drag(child(&board(), "BoardCanvas"), board().rect().center(),
             board().rect().center() + QPoint(50, 0));
    }
};

// The names stand in the order of the bar, so that tests can put this in the middle of a longer
// expectation.
const QString tools = "Blackboard Cloud SharePicture Cut Pen Words Laser Revoke Clear";

TEST_F(BoardControls, TheBarFollowsTheClassTheSceneAndTheRight)
{
    enter(seed::teacher);
    EXPECT_EQ(buttons(), "Cloud Answer");
    giveClass();
    EXPECT_EQ(buttons(), tools + " AnswerMachine Answer");

    Peer& student = join(seed::student1);
    // Giving the right to a student takes the drawing tools and the cloud from the teacher's own
    // bar.
    window->slot_AuthorizeOperate(student.id, true);
    EXPECT_SOON(buttons() == "AnswerMachine Answer");

    clickOnBar(ui().PButtonMode);
    EXPECT_SOON(buttons() == "ShareDesktop Cloud AnswerMachine");
}

TEST_F(BoardControls, AStudentWithTheRightPagesThroughTheTeachersDocument)
{
    Peer& teacher = attendClass();
    showDocument(teacher, 30);
    EXPECT_EQ(buttons(), "Answer");

    receiveRight(teacher);
    EXPECT_EQ(buttons(), "AdaptOriginal Rotate Prev Next " + tools + " Answer");
    EXPECT_EQ(ui().CBoxPages->count(), 30);

    // The box goes back to the page that is shown and takes the new number when that page has been
    // loaded.
    ui().CBoxPages->setCurrentText("30");
    EXPECT_EQ(ui().CBoxPages->currentText(), "2") << "until the page is there";
    ASSERT_SOON(ui().CBoxPages->currentText() == "30");
    // Page 30 is the last, so this click must send nothing. The same holds for the second click on
    // Prev below, which comes on page 1.
    clickOnBar(ui().PButtonNext);
    ui().CBoxPages->setCurrentText("2");
    clickOnBar(ui().PButtonAdaptOriginal);
    clickOnBar(ui().PButtonDrag);
    clickOnBar(ui().PButtonPrev);
    ASSERT_SOON(board().currentPage() == 1);
    clickOnBar(ui().PButtonPrev);
    // At the original size the page can be dragged, and the drawing tools are gone from the bar.
    EXPECT_EQ(buttons(), "AdaptOriginal Drag Rotate Prev Next Blackboard Cloud SharePicture Cut Answer");

    catchUp(teacher);
    const QList<QJsonObject> turns = teacher.messages(72);
    // The three are the turns to pages 30, 2 and 1. The change to the original size sends no
    // message 72 of its own but travels with the next turn, as picDispMode 1.
    ASSERT_EQ(turns.size(), 3) << "nothing beyond the last and before the first page";
    EXPECT_EQ(turns.last(), (QJsonObject{{"typeId", "72"},
                                         {"fileType", "3"},
                                         {"fileName", "unit-1"},
                                         {"fileUploaderUserId", "101"},
                                         {"picDispMode", "1"},
                                         {"curPage", "1"},
                                         {"totalPageCount", "30"},
                                         {"sendUserId", "102"}}));

    // The teacher puts a single page over it.
    showDocument(teacher, 1);
    // One page needs no Prev and Next, and the new picture does not take over the original size
    // chosen for the last one.
    EXPECT_EQ(buttons(), "AdaptOriginal Rotate " + tools + " Answer");
    EXPECT_FALSE(ui().PButtonAdaptOriginal->isChecked());
}

TEST_F(BoardControls, APictureThatArrivesInTheTeachingSceneBringsNoTools)
{
    Peer& teacher = attendClass();
    receiveRight(teacher);
    // The scene changes after the right was given, so the student still had the right when the
    // scene began. The document must not bring the bar's buttons back.
    teacher->set_scene(int(Scene::Teaching));
    showDocument(teacher, 2);
    EXPECT_EQ(buttons(), "");
}

TEST_F(BoardControls, AStudentWithoutTheRightSharesNoDocumentNotEvenWithHimself)
{
    Peer& teacher = attendClass();
    // The slot is called directly, as if a document had been chosen in the cloud, since the bar
    // offers no way there without the right.
    window->slot_cloud_share(roomId, teacher.id, "unit-1-1.png", 3);
    showDocument(teacher, 2);
    catchUp(teacher);
    EXPECT_EQ(teacher.messages(72).size(), 0);
    EXPECT_EQ(toastText(), "") << "the own board has not tried to load it";
}

TEST_F(BoardControls, OneToolAtATimeAndNoDraggingWithTheLaser)
{
    Peer& teacher = attendClass();
    showDocument(teacher, 2);
    receiveRight(teacher);

    clickOnBar(ui().PButtonAdaptOriginal);
    clickOnBar(ui().PButtonWords);
    clickOnBar(ui().PButtonLaser);
    // Drag is clicked while the laser is on and must not become checked. Words was switched off by
    // the laser before.
    clickOnBar(ui().PButtonDrag);
    EXPECT_FALSE(ui().PButtonWords->isChecked() || ui().PButtonDrag->isChecked());
    sendMouse(child(&board(), "BoardCanvas"), QEvent::MouseMove, board().rect().center());
    ASSERT_SOON(ui().LabelLaser->isVisible());
    const QPoint pointed = board().mapTo(window.get(), board().rect().center());
    // Allows 2 pixels, because the centre of a rectangle is rounded to whole pixels.
    EXPECT_LE((ui().LabelLaser->geometry().center() - pointed).manhattanLength(), 2);

    clickOnBar(ui().PButtonPen);
    EXPECT_FALSE(ui().PButtonLaser->isChecked() || ui().LabelLaser->isVisible());
    ui().WidgetPen->show();
    click(ui().PButtonPenColor[9]);
    EXPECT_TRUE(ui().WidgetPen->isHidden());
    drawLine();
    ASSERT_SOON(teacher.messages(100).size() == 1);
    // The message carries the index of the colour button as text, not a colour value.
    EXPECT_EQ(teacher.messages(100).first()["color"], "9");
}

TEST_F(BoardControls, TheBlankBoardIsAskedForUnlessTheBoardIsEmpty)
{
    giveClass();
    Peer& student = join(seed::student1);
    NoticeLog questions;
    clickOnBar(ui().PButtonBlackboard);
    EXPECT_EQ(questions.texts, QStringList());

    clickOnBar(ui().PButtonPen);
    drawLine();
    clickOnBar(ui().PButtonBlackboard);
    // The question is answered with no as long as `confirm` is not set, so the line stays on the
    // board.
    EXPECT_EQ(questions.texts, QStringList("是否清空所有?"));
    EXPECT_FALSE(board().IsBoardEmpty());

    questions.confirm = true;
    clickOnBar(ui().PButtonBlackboard);
    EXPECT_TRUE(board().IsBoardEmpty());
    catchUp(student);
    // The button was clicked three times, but the student gets one message 200: neither the click
    // on the empty board nor the refused question may send another.
    EXPECT_EQ(student.messages(200).size(), 1);
}

} // namespace
