// Sending text and pictures from the panel.
#include "ChatTest.h"

#include "chat/ChatEnvelope.h"
#include "foundation/config/ConfigureManage.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/Files.h"
#include "foundation/transfer/UploadZk.h"
#include "support/FakePicker.h"
#include "support/Paths.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

class ChatSend : public ChatPanelTest
{
protected:
    // The members below are constructed before this body runs, so the notice log and the picker
    // are in place when the panel opens.
    ChatSend() { openPanel(); }

    QTextEdit* input() const { return child<QTextEdit>(panel.get(), "textEdit"); }
    // Reads the file as the server holds it under the teacher's id; the image is null if it is
    // missing or no picture.
    QImage uploaded(const QString& name) { return QImage(serverFile(seed::teacher.uiId, name)); }

    NoticeLog notices;
    FakePicker picker;
};

} // namespace

TEST_F(ChatSend, ReturnSendsTheMaskedTextAndBlankTextIsRefused)
{
    DataCenter::instance()->getKeywordsInfo();
    // The keywords arrive later than the call. Text sent before that would go out unmasked.
    ASSERT_SOON(!DataCenter::instance()->isTextAllowed("代考"));

    input()->setPlainText(" \n ");
    click(panel.get(), "pushButtonSend");
    EXPECT_EQ(notices.texts, QStringList("不能发送空白信息"));
    // Refused text stays in the input, whereas text that is sent clears it.
    EXPECT_EQ(input()->toPlainText(), " \n ");

    input()->setPlainText(" 不要代考");
    QTest::keyClick(input(), Qt::Key_Return);
    EXPECT_EQ(input()->toPlainText(), "");
    // The leading space survives, and each of the two forbidden characters becomes one asterisk.
    ASSERT_SOON(rows() == QStringList(" 不要**"));
    EXPECT_EQ(envelope::content(sent(ChatType::Text).value(0)), " 不要**");
    EXPECT_EQ(textOf(row(0), "labelName_2"), "林晓梅");
}

TEST_F(ChatSend, TheInputTakesAHundredCharactersAndNoPaste)
{
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input()->toPlainText(), "");

    const QString full = QString("0123456789").repeated(10);
    typeText(input(), full);
    QTest::keyClick(input(), Qt::Key_Left);
    // The input is full and the cursor stands at 99. What is typed there must be dropped, not push
    // out the last character, so text and cursor stay as they were.
    typeText(input(), "x😀");
    EXPECT_EQ(input()->toPlainText(), full);
    EXPECT_EQ(input()->textCursor().position(), 99);
}

TEST_F(ChatSend, TheConfiguredSendKeyIsTheButtonsShortcut)
{
    configuration().load();
    configuration().writeHotKeyRecord("Ctrl+Return", "", "", "false");
    // The panel is opened anew because the one from the constructor was built before the key was
    // written.
    openPanel();
    EXPECT_EQ(child<QPushButton>(panel.get(), "pushButtonSend")->shortcut(), Qt::CTRL + Qt::Key_Return);
}

TEST_F(ChatSend, ABanStopsEveryWayOfSendingUntilItIsLifted)
{
    QSignalSpy screenshots(panel.get(), &CourseChatDialog::Signal_CutPic);
    input()->setPlainText("hello");
    // This picture is already being sent when the ban begins. It must be stopped as well, and it
    // gives the first notice.
    panel->slot_PicToChat(writePicture(homePath("under-way.png"), {9, 9}, Qt::red), room);
    panel->setMute(true);
    ASSERT_SOON(notices.texts.size() == 1);
    for (const char* button : {"pushButtonSend", "PButtonPicture", "PButtonCut", "PButtonVoice"})
        click(panel.get(), button);
    // One notice from the picture under way and one from each of the four buttons.
    EXPECT_EQ(notices.texts, QVector<QString>(5, "你已被禁言！").toList());
    EXPECT_EQ(screenshots.size(), 0);

    panel->setMute(false);
    click(panel.get(), "PButtonCut");
    click(panel.get(), "pushButtonSend");
    EXPECT_EQ(screenshots.size(), 1);
    // The refused text was kept in the input and goes out now. The stopped picture does not follow
    // it.
    EXPECT_SOON(rows() == QStringList("hello"));
}

TEST_F(ChatSend, APickedPictureGoesOutWithItsThumbnail)
{
    picker.chooses(writePicture(homePath("板书.jpg"), {1600, 1200}, Qt::blue));
    click(panel.get(), "PButtonPicture");
    ASSERT_SOON(rows() == QStringList("板书.jpg"));
    // The picture itself keeps its size; only the copy with "_lite" in its name is scaled down,
    // here to 120 by 90.
    EXPECT_EQ(uploaded("板书.jpg").size(), QSize(1600, 1200));
    EXPECT_EQ(uploaded("板书_lite.jpg").size(), QSize(120, 90));
}

TEST_F(ChatSend, TenMegabytesAreTheLimitAndOnlyPicturesGo)
{
    const QString path = writePicture(homePath("big.png"), {9, 9}, Qt::red);
    // Resizing keeps the start of the file, so the grown ones still begin as a PNG. 10485760 is 10
    // × 1024 × 1024 and is accepted, one byte more is not, and four bytes are too few to be a
    // picture.
    const auto sendWithSize = [&](qint64 bytes) {
        QFile::resize(path, bytes);
        picker.chooses(path);
        click(panel.get(), "PButtonPicture");
    };
    sendWithSize(10485761);
    EXPECT_EQ(notices.texts, QStringList("不能上传超过10M的图片！"));
    sendWithSize(10485760);
    EXPECT_TRUE(panel->findChild<UploadZk*>());
    sendWithSize(4);
    EXPECT_EQ(notices.texts.last(), "发送图片失败!");
}

TEST_F(ChatSend, PicturesSentTogetherGoOutAsThemselvesEvenUnderOneName)
{
    for (const Qt::GlobalColor color : {Qt::red, Qt::green})
        panel->slot_PicToChat(writePicture(homePath("shot.png"), {200, 100}, color), room);
    ASSERT_SOON(list()->count() == 2);

    QStringList names = rows();
    // Either upload may finish first, so the names are sorted before they are compared.
    names.sort();
    ASSERT_EQ(names, QStringList({"shot(2).png", "shot.png"}));
    EXPECT_EQ(uploaded("shot.png").pixelColor(0, 0), Qt::red);
    EXPECT_EQ(uploaded("shot(2).png").pixelColor(0, 0), Qt::green);
    EXPECT_EQ(uploaded("shot(2)_lite.png").pixelColor(0, 0), Qt::green);
}

TEST_F(ChatSend, AThumbnailThatSucceedsAfterItsTimeOutGivesOneMessage)
{
    panel->slot_PicToChat(writePicture(homePath("slow.png"), {9, 9}, Qt::red), room);
    // Fires the upload's timer by hand while the upload is still running. The failure is reported,
    // the upload then succeeds after all, and the message must go out exactly once.
    fire(panel->findChild<UploadZk*>()->findChild<QTimer*>());
    EXPECT_EQ(notices.texts, QStringList("发送图片失败!"));
    ASSERT_SOON(list()->count() > 0);
    EXPECT_EQ(sent(ChatType::Picture).size(), 1);
}
