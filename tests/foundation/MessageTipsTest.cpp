/*
 * Checks the message box, the capture of hot keys in it, and the toast. askQuestion returns its
 * answer, so it blocks its caller; such tests run as a Script, whose later steps go on while an
 * earlier question still waits, and UNTIL holds back the next step until its condition is met. The
 * other tests drive a box of their own directly.
 */
#include "foundation/widgets/MessageTips.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/ToastDialog.h"
#include "foundation/widgets/Window.h"
#include "support/Ui.h"
#include "support/VirtualScreen.h"

#include <QLabel>
#include <QtTest/qtestkeyboard.h>

TEST(MessageBox, ShowsTheButtonsThatHaveTexts)
{
    // The cancel button needs its flag, its own text and a text for OK: the first row has the flag
    // and "否" but shows no button.
    const struct {
        QString ok, cancel;
        bool showCancel, okShown, cancelShown;
    } cases[] = {{"", "否", true, false, false},
                 {"确定", "取消", false, true, false},
                 {"是", "", true, true, false},
                 {"是", "否", true, true, true}};
    MessageTips box;
    box.show();
    for (const auto& c : cases) {
        box.setMessage("<b>文字</b>", c.ok, c.cancel, 0, c.showCancel);
        EXPECT_EQ(child(&box, "PButtonOk")->isVisible(), c.okShown) << c.ok << c.cancel;
        EXPECT_EQ(child(&box, "PButtonCancel")->isVisible(), c.cancelShown) << c.ok << c.cancel;
    }
    // The tags in the message must be shown as written, and Escape must not close the box without
    // an answer.
    EXPECT_EQ(child<QLabel>(&box, "LabelContent")->textFormat(), Qt::PlainText);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
}

TEST(MessageBox, AnAnswerCountsOnlyForTheQuestionShown)
{
    // An optional tells "not answered yet" from a false answer. The second question takes over the
    // box while the first still waits, so the first ends with false and the click counts for the
    // second.
    std::optional<bool> first, second;
    Script()
        .then([&] { first = askQuestion("删除课程？"); })
        .then([&] { second = askQuestion("是否退出？"); })
        .UNTIL(boxText() == "是否退出？")
        .then([] { answerBox(true); })
        .UNTIL(first && second)
        .run();
    EXPECT_EQ(first, false);
    EXPECT_EQ(second, true);
}

TEST(MessageBox, ANoticeClosesItselfAndRefusesTheQuestionItReplaced)
{
    std::optional<bool> answer;
    // Nobody answers here: the notice taking over the box is what ends the question.
    Script()
        .then([&] { answer = askQuestion("是否退出？"); })
        .then([] { showNotice("已禁言", 1); })
        .UNTIL(answer)
        .run();
    EXPECT_EQ(answer, false);
}

TEST(MessageBox, ANewMessageStopsTheOldTimer)
{
    MessageTips box;
    // The first message sets a closing time. If its timer ran on, it would close the question that
    // follows.
    box.setMessage("提示", "", "", 2000, false);
    box.setMessage("问题", "是", "否", 0, true);
    EXPECT_FALSE(box.findChild<QTimer*>()->isActive());
}

TEST(MessageBox, CapturesAHotKeyUntilItCloses)
{
    MessageTips box;
    QStringList confirmed;
    QObject::connect(&box, &MessageTips::signal_HotKeyUse,
                     [&](int id, const QString& key) { confirmed << QString::number(id) + key; });
    const auto capture = [&](bool checkConflict) {
        // The mode is set before the message, which then serves as the key shown at the start.
        box.setHotKeyMode("撤销", 2, checkConflict);
        box.setMessage("Ctrl+Z", "确定", "取消", 0, true);
        box.show();
    };

    capture(false);
    // A modifier pressed alone shows "无" without the conflict check and "Ctrl" with it. Once a
    // letter joins in, the combination is complete.
    QTest::keyPress(&box, Qt::Key_Control);
    EXPECT_EQ(textOf(&box, "LabelContent"), "无");
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    click(&box, "PButtonOk");
    // The slot above joins id and key, so id 2 with Ctrl+Alt+A reads "2Ctrl+Alt+A".
    EXPECT_EQ(confirmed, QStringList{"2Ctrl+Alt+A"});

    capture(true);
    QTest::keyPress(&box, Qt::Key_Control);
    EXPECT_EQ(textOf(&box, "LabelContent"), "Ctrl");

    // The slot must also end the capture: after it the title is the usual one again, and the key B
    // leaves the content alone.
    box.slot_SelfLogin();
    box.show();
    QTest::keyClick(&box, Qt::Key_B);
    EXPECT_EQ(textOf(&box, "LabelTitle"), "提示");
    EXPECT_EQ(textOf(&box, "LabelContent"), "Ctrl");
}

TEST(Toast, StaysCentredWhateverItsTextAndGoesByItself)
{
    auto& toast = Singleton<ToastDialog>::instance();
    showToast("网络异常，请求失败，请稍后再试一次", QPoint(400, 300));
    // Kept to show that the next, shorter text makes the toast shrink again.
    const int wide = toast.width();
    EXPECT_EQ(centerOf(&toast), QPoint(400, 300));

    showToast("成功", QPoint(100, 50));
    EXPECT_EQ(toastText(), "成功");
    // The given point is the centre: 40 + 120 / 2 is 100 and 30 + 40 / 2 is 50.
    EXPECT_EQ(toast.geometry(), QRect(40, 30, 120, 40));
    EXPECT_GT(wide, 200);
    EXPECT_SOON(!toast.isVisible());
}

TEST(MessageBoxOnScreen, ReturnConfirms)
{
    std::optional<bool> answer;
    // xdotool sends a real key to whichever window has the focus, so the step waits until the box
    // is active.
    Script()
        .then([&] { answer = askQuestion("是否退出？", "是", "否"); })
        .UNTIL(session().tips->isActiveWindow())
        .then([] {
            xdotool({"key", "Return"});
        })
        .UNTIL(answer)
        .run();
    EXPECT_EQ(answer, true);
}
