// What the panel's list shows, and the menu of its rows.
#include "ChatTest.h"

#include "chat/ChatEnvelope.h"
#include "chat/viewer/ShowRawImageDialog.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "support/FakePicker.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

namespace {

const char historyCall[] = "courseChat.queryChatRecordByTime";

QStringList numbered(int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << QString("m%1").arg(i);
    return texts;
}

class ChatList : public ChatPanelTest
{
protected:
    // Fills the store before the panel exists, so the panel has to build its first rows from
    // records. A page has ten rows, hence the cap: a count of 25 leaves m16 to m25.
    void openOnHistory(int count)
    {
        seedHistory(count);
        client.loadCourseChatRecordFirstPage(room);
        ASSERT_SOON(client.getChatMsgRecord(room).size() == std::min(count, 10));
        openPanel();
    }

    // Expects the total number of rows after loading, not the number added.
    void loadMore(int expectedRows)
    {
        click(moreButton());
        ASSERT_SOON(list()->count() == expectedRows);
    }

    // Sets the send time back, because the menu offers a recall by the age of the message. Returns
    // once the message has come back from the server and has its row.
    void sendOwn(const QString& text, int secondsAgo)
    {
        QJsonObject msg = ChatClient::genCommonChatMsg(room, 0, ChatType::Text, text);
        msg["msgSendTime"] = envelope::timeText(QDateTime::currentDateTime().addSecs(-secondsAgo));
        client.sendChatMsg(room, msg);
        ASSERT_SOON(rows().contains(text));
    }

    // The wait looks for the name among the rows, so the name must not be in the list yet, or it
    // ends at once.
    void receivePicture(const QString& name)
    {
        student.send(student.message(ChatType::Picture, name));
        ASSERT_SOON(rows().contains(name));
    }

    QWidget* moreButton() const { return child(panel.get(), "pushButtonMoreMsg"); }
};

} // namespace

TEST_F(ChatList, HistoryPagesLoadWithoutGapsOrRepeats)
{
    openOnHistory(25);
    EXPECT_EQ(rows(), numbered(16, 25));
    // The last row is wholly visible only if the list opened scrolled to its end.
    EXPECT_SOON(row(9)->visibleRegion() == row(9)->rect());

    // A live message between two pages must not shift the paging. The list grows from 11 to 21
    // with m6 to m15 and to 26 with m1 to m5, while "live" stays last.
    student.say("live");
    ASSERT_SOON(list()->count() == 11);
    loadMore(21);
    loadMore(26);
    EXPECT_EQ(rows(), numbered(1, 25) << "live");
    EXPECT_TRUE(moreButton()->isHidden());
    EXPECT_NE(textOf(row(0), "labelTime"), "") << "the very first message shows its time";
    EXPECT_EQ(textOf(row(1), "labelTime"), "");
}

TEST_F(ChatList, HistoryIsReachedFromMessagesThatCameLive)
{
    seedHistory(3); // Its first page never arrived.
    for (int i = 4; i <= 13; ++i)
        student.say(QString("m%1").arg(i));
    ASSERT_SOON(client.getChatMsgRecord(room).size() == 10);
    openPanel();
    // The ten live messages fill the store without any page having been loaded. Paging has to
    // start from the oldest of them, m4, and bring the three before it.
    loadMore(13);
    EXPECT_EQ(rows(), numbered(1, 13));
}

TEST_F(ChatList, NineMessagesOfferNoMore)
{
    // Nine rows are fewer than a full page of ten, so nothing older can exist.
    openOnHistory(9);
    EXPECT_TRUE(moreButton()->isHidden());
}

TEST_F(ChatList, AFailedPageCanBeAskedForAgain)
{
    openOnHistory(12);
    NoticeLog notices;
    server.fail(historyCall);
    click(moreButton());
    // The button is disabled while the request runs. It must be enabled again after the failure,
    // or the second loadMore could not click it.
    EXPECT_FALSE(moreButton()->isEnabled());
    ASSERT_SOON(notices.texts == QStringList("网络异常，请求失败！"));

    server.restore(historyCall);
    loadMore(12);
}

TEST_F(ChatList, FollowsNewMessagesUnlessLockedAndClears)
{
    openOnHistory(10);
    const QScrollBar* bar = list()->verticalScrollBar();
    student.say("followed");
    ASSERT_SOON(list()->count() == 11);
    EXPECT_EQ(bar->value(), bar->maximum());

    click(panel.get(), "PButtonLock");
    // The position is noted before the next message. Waiting for the maximum to grow ensures that
    // the new row has been laid out, so an unchanged value means that the list did not follow.
    const int lockedAt = bar->value();
    student.say("not followed");
    ASSERT_SOON(bar->maximum() > lockedAt);
    EXPECT_EQ(bar->value(), lockedAt);

    list()->scrollToTop();
    // In Qt a widget that is merely covered or clipped still counts as visible, so row 10 must
    // really be hidden. The next check ties a row's widget to the place of its list item.
    EXPECT_TRUE(row(0)->isVisible() && row(1)->isVisible() && !row(10)->isVisible());
    EXPECT_EQ(row(1)->geometry(), list()->visualItemRect(list()->item(1)));

    // Clearing brings up the logo page. The next message must bring the list back with that
    // message alone, without the rows cleared before.
    click(panel.get(), "PButtonClearDisplay");
    EXPECT_TRUE(child(panel.get(), "pageLogo")->isVisible());
    student.say("fresh");
    ASSERT_SOON(list()->isVisible());
    EXPECT_EQ(rows(), QStringList("fresh"));
}

TEST_F(ChatList, MarkupIsShownAsItWasWritten)
{
    openPanel();
    QJsonObject msg = student.message(ChatType::Text, "<h1>big</h1>");
    msg["sendUsername"] = "<img src=x>";
    student.send(msg);
    student.withdraw(student.say("gone"), ChatType::Recall, "<b>notice</b>");
    ASSERT_SOON(rows() == QStringList({"<h1>big</h1>", "(<b>notice</b>)"}));

    // QLabel guesses the format by default and would render such text as rich text, so each label
    // has to be set to plain text.
    for (const char* name : {"labelText", "labelName", "labelInfo"})
        EXPECT_EQ(child<QLabel>(list(), name)->textFormat(), Qt::PlainText) << name;
}

TEST_F(ChatList, OnlyTheSenderRecallsAndOnlyTheTeacherDeletes)
{
    Peer forger(seed::student2);
    const QString early = student.say("recalled before the panel opened");
    student.withdraw(early, ChatType::Recall, "early");
    const QString uuid = student.say("target");
    // Three records for two messages: the recall is stored as a record too. The panel must apply
    // it while building its rows, which is why only two rows come of it.
    ASSERT_SOON(client.getChatMsgRecord(room).size() == 3);
    openPanel();

    forger.withdraw(uuid, ChatType::Recall, "forged");
    forger.withdraw(uuid, ChatType::TeacherDelete, "forged");
    // Sent after both forgeries by the same peer. Once it has its row, the forged messages have
    // been dealt with, and an untouched "target" shows that they were ignored.
    forger.say("after");
    ASSERT_SOON(list()->count() == 3);
    EXPECT_EQ(rows(), QStringList({"(early)", "target", "after"}));

    student.withdraw(uuid, ChatType::Recall, "recalled");
    ASSERT_SOON(rows() == QStringList({"(early)", "(recalled)", "after"}));
    EXPECT_EQ(openMenu(1), QStringList());
}

TEST_F(ChatList, TheMenuOffersWhatTheUserMayDo)
{
    openPanel();
    // Recall is offered up to 119 seconds, so the message aged 30 seconds can be recalled and the
    // one aged 120 cannot.
    sendOwn("recent", 30);
    sendOwn("old", 120);
    receivePicture("a.png");

    panel->SetClassMode(1);
    EXPECT_EQ(openMenu(0), QStringList({"删除", "撤回"}));
    EXPECT_EQ(openMenu(2), QStringList({"删除", "查看原图", "另存为", "共享"}));
    panel->SetClassMode(2);
    // With these two values even the user's own old text has no entry left, and a picture keeps
    // only viewing and saving.
    session().ownCjuType = 2;
    EXPECT_EQ(openMenu(1), QStringList());
    EXPECT_EQ(openMenu(2), QStringList({"查看原图", "另存为"}));

    // Class mode 1 alone does not bring back deleting and sharing: this panel was opened with
    // false, and ownCjuType is still 2.
    openPanel(false);
    panel->SetClassMode(1);
    EXPECT_EQ(openMenu(2), QStringList({"查看原图", "另存为"}));
}

TEST_F(ChatList, ARecallReachesTheRoomAndTheHistory)
{
    openPanel();
    sendOwn("oops", 5);
    // Read before the recall, to find the message in the database afterwards. Flag 3 is the value
    // that keeps a record out of the history answers.
    const QString uuid = row(0)->getUuid();
    openMenu(0);
    chooseFromMenu("撤回");

    ASSERT_SOON(rows() == QStringList("(林晓梅撤回了一条消息)"));
    EXPECT_EQ(sent(ChatType::Recall).size(), 1);
    EXPECT_SOON(server.db().value("SELECT flag FROM chat_records WHERE uuid = ?", {uuid}) == 3);
}

TEST_F(ChatList, DeleteHitsTheChosenRowEvenWhenOthersArriveDuringTheQuestion)
{
    openPanel();
    student.say("rude");
    ASSERT_SOON(list()->count() == 1);
    // The refusal concerns only the saving on the server: the row still changes to the notice, and
    // the server's reason is shown as well.
    server.refuse("courseChat.saveOrUpdate", "没有权限");

    openMenu(0);
    // The question stays open while the other steps run, so they are written as a script in which
    // each condition must hold before the next step starts. "innocent" arrives before the answer,
    // yet the deletion must hit "rude".
    Script()
        .then([&] { chooseFromMenu("删除"); })
        .UNTIL(boxText() == "是否删除此信息?")
        .then([&] { student.say("innocent"); })
        .UNTIL(list()->count() == 2)
        .then([] { answerBox(true); })
        .UNTIL(rows() == QStringList({"(老师删除了一条消息)", "innocent"}) && boxText() == "没有权限")
        .run();
}

TEST_F(ChatList, NothingIsDeletedWhenTheRowOrThePanelGoesDuringTheQuestion)
{
    openPanel();
    const QString uuid = student.say("first");
    student.say("second");
    ASSERT_SOON(list()->count() == 2);

    const auto deleteRow = [&](int index) {
        openMenu(index);
        chooseFromMenu("删除");
    };
    // The sender recalls the message while the question about it is open. Answering yes afterwards
    // must not send a deletion for a row that is already a notice.
    Script()
        .then([&] { deleteRow(0); })
        .UNTIL(!boxText().isEmpty())
        .then([&] { student.withdraw(uuid, ChatType::Recall, "recalled"); })
        .UNTIL(rows().first() == "(recalled)")
        .then([] { answerBox(true); })
        .run();
    // Here the panel itself is destroyed under the open question, so the code that runs after the
    // answer must not touch it.
    Script()
        .then([&] { deleteRow(1); })
        .UNTIL(!boxText().isEmpty())
        .then([&] { panel.reset(); })
        .then([] { answerBox(true); })
        .run();
    EXPECT_TRUE(sent(ChatType::TeacherDelete).isEmpty());
}

TEST_F(ChatList, AMenuWhoseRowWentDoesNothing)
{
    openPanel();
    receivePicture("a.png");
    openMenu(0);
    // The menu stays open while its row turns into a notice. The entries chosen below belong to a
    // picture that is no longer there, and must not act on b.png instead.
    student.withdraw(row(0)->getUuid(), ChatType::Recall, "recalled");
    receivePicture("b.png"); // The list's selection follows it.
    ASSERT_SOON(rows() == QStringList({"(recalled)", "b.png"}));

    NoticeLog notices;
    FakePicker picker;
    bool viewed = false;
    // Looks for a viewer every millisecond. One that opened would be noted and dismissed, so the
    // test would fail on its check instead of hanging on an open dialog.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* viewer = shown<ShowRawImageDialog>()) {
            viewed = true;
            viewer->reject();
        }
    });
    closer.start(1);
    for (const char* entry : {"删除", "查看原图", "另存为", "共享"})
        chooseFromMenu(entry);
    // The checks below are for things that must not happen, so pending work gets its chance first.
    settle();
    EXPECT_EQ(notices.texts, QStringList());
    EXPECT_FALSE(viewed);
    EXPECT_EQ(picker.arguments(), QStringList());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->selectedMsgContent(), "");
}

TEST_F(ChatList, SharingAcceptsThePanelWithThePicture)
{
    openPanel();
    receivePicture("a.png");
    QSignalSpy accepted(panel.get(), &QDialog::accepted);
    openMenu(0);
    chooseFromMenu("共享");
    ASSERT_SOON(accepted.size() == 1);
    // The picture's name and sender must still be readable after the panel was accepted, since the
    // caller asks for them then.
    EXPECT_EQ(panel->selectedMsgContent(), "a.png");
    EXPECT_EQ(panel->selectedMsgSenderId(), student.user.uiId);
}

TEST_F(ChatList, AThumbnailIsFetchedAndABadOneSaysSo)
{
    // The thumbnail lies beside the picture under its name with "_lite" before the extension. The
    // second file holds SVG text under a .png name and the third does not exist; both must end in
    // the same message.
    writePicture(serverFile(student.user.uiId, "a_lite.png"), {160, 90}, Qt::red);
    saveFile(serverFile(student.user.uiId, "b_lite.png"), "<svg xmlns='http://www.w3.org/2000/svg'/>");
    openPanel();
    for (const char* name : {"a.png", "b.png", "missing.png"})
        receivePicture(name);

    const QLabel* thumbnail = child<QLabel>(row(0), "labelImage");
    ASSERT_SOON(!thumbnail->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(thumbnail->pixmap(Qt::ReturnByValue).toImage().pixelColor(40, 20), Qt::red);
    EXPECT_SOON(textOf(row(1), "labelImage") == "图片加载失败");
    EXPECT_SOON(textOf(row(2), "labelImage") == "图片加载失败");
}

TEST_F(ChatList, ASenderCannotNameFilesOutsideTheCache)
{
    writePicture(session().appDataDir + "secret.png", {9, 9}, Qt::red);
    writePicture(session().appDataDir + "secret_lite.png", {9, 9}, Qt::red);
    // Makes the sender's folder in the cache exist, so that a path climbing out of it with "../"
    // could lead to the files written above.
    writePicture(chatFilePath(room, student.user.uiId, "other.png"), {9, 9}, Qt::blue);
    writePicture(serverFile(student.user.uiId, "planted.kw"), {9, 9}, Qt::red);
    openPanel();

    // The climbing path comes once in the room id and once in the content, as both could become
    // part of a local path. The picture tries it for a file that does exist outside the cache.
    QJsonObject byRoom = student.message(ChatType::Voice, "planted.kw");
    byRoom["roomId"] = "../..";
    student.send(byRoom);
    student.send(student.message(ChatType::Voice, "../../../planted.kw"));
    receivePicture("../../../secret.png");
    EXPECT_SOON(textOf(row(2), "labelImage") == "图片加载失败");

    NoticeLog notices;
    openMenu(2);
    chooseFromMenu("另存为");
    EXPECT_SOON(notices.texts == QStringList("图片保存失败！"));
    // Searches the whole home folder, since a file written to the wrong place could be anywhere in
    // it.
    EXPECT_FALSE(
        QDirIterator(homePath(""), {"planted.kw"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

TEST_F(ChatList, SaveAsFetchesThePictureReplacesTheFileAndReportsFailure)
{
    const QString original = writePicture(serverFile(student.user.uiId, "a.png"), {300, 200}, Qt::green);
    openPanel();
    receivePicture("a.png");
    receivePicture("missing.png");

    FakePicker picker;
    NoticeLog notices;
    const auto saveRow = [&](int index, const QString& target) {
        picker.chooses(target);
        openMenu(index);
        chooseFromMenu("另存为");
    };
    const QString target = homePath("kept.png");
    // An existing file must be replaced by the picture, not kept or refused.
    saveFile(target, "old");
    saveRow(0, target);
    ASSERT_SOON(readFile(target) == readFile(original));
    EXPECT_EQ(picker.arguments(), QStringList({"getSaveFileName", "图片另存为", "./a", "*.png"}));

    saveRow(1, target);
    ASSERT_SOON(notices.texts.size() == 1);
    // A failed download leaves the file from the first save as it was.
    EXPECT_EQ(readFile(target), readFile(original));
    // The target is a file, so nothing can be created below it. This time the writing fails, not
    // the download, and the notice is the same.
    saveRow(0, target + "/below-a-file.png");
    ASSERT_SOON(notices.texts == QStringList({"图片保存失败！", "图片保存失败！"}));
}

TEST_F(ChatList, ALoginElsewhereClosesTheViewerAndThePanel)
{
    openPanel();
    receivePicture("a.png");
    openMenu(0);
    // The viewer must be open when the login is reported, so the slot is called in a step of its
    // own. Both windows have to close, not just the panel.
    Script()
        .then([&] { chooseFromMenu("查看原图"); })
        .UNTIL(shown<ShowRawImageDialog>())
        .then([&] { panel->slot_SelfLogin(); })
        .UNTIL(!shown<ShowRawImageDialog>() && panel->isHidden())
        .run();
}
