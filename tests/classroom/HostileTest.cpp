// What no honest participant or service sends, fed to a live classroom with its chat open: the window drops
// or clamps it, and neither crashes, hangs, leaves nor writes a file outside its data directory.
#include "ClassroomTest.h"

#include "chat/panel/CourseChatDialog.h"
#include "foundation/net/Service.h"
#include "support/Spoiler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimer>

#include <mutex>

namespace {

constexpr int rounds = 240;
constexpr int chatTextLimit = 200 * 1024;

QString text(int number)
{
    return QString::number(number);
}

/// One well-formed classroom or board message of each kind, in the class giver's name.
QList<QJsonObject> classroomMessages()
{
    const QJsonObject stroke{
        {"typeId", "100"}, {"markId", "m1"}, {"page", "0"}, {"scale", "1"}, {"points", "10,10 200,20 300,10"},
        {"color", "2"},    {"size", "1"}};
    const QString content = QString::fromUtf8(
        QJsonDocument(QJsonArray{QJsonObject{{"typeId", "200"}}, stroke}).toJson(QJsonDocument::Compact));
    return {
        {{"typeId", "30"}, {"content", "1"}},
        {{"typeId", "107"}},
        {{"typeId", "204"}, {"acceptUserId", text(seed::student1.uiId)}, {"acceptUsername", "陈一诺"}},
        {{"typeId", "311"}},
        {{"typeId", "312"}, {"scene", "2"}, {"ClassStart", "2026-12-29 10:00:00"}},
        {{"typeId", "408"}, {"mediaType", "11"}},
        {{"typeId", "1201"}},
        {{"typeId", "1202"}, {"mediaType", "3"}},
        {{"typeId", "1111"}, {"BoardWidth", "1280"}, {"BoardHeight", "720"}},
        {{"typeId", "200"}},
        {{"typeId", "72"},
         {"fileType", "3"},
         {"fileName", "lesson"},
         {"fileUploaderUserId", text(seed::teacher.uiId)},
         {"picDispMode", "0"},
         {"curPage", "1"},
         {"totalPageCount", "3"}},
        {{"typeId", "72"},
         {"fileType", "2"},
         {"fileName", "photo.png"},
         {"fileUploaderUserId", text(seed::teacher.uiId)},
         {"picDispMode", "1"}},
        {{"typeId", "76"}, {"picDispMode", "1"}, {"turns", "1"}, {"panX", "10"}, {"panY", "-10"}},
        {{"typeId", "104"}, {"content", "3"}},
        {{"typeId", "105"}, {"content", "2"}},
        {{"typeId", "75"}, {"markId", "m1"}, {"page", "0"}, {"scale", "1"}, {"points", "10,10 20,20"}},
        stroke,
        {{"typeId", "103"},
         {"markId", "t1"},
         {"page", "0"},
         {"scale", "1"},
         {"points", "40,40"},
         {"color", "0"},
         {"size", "0"},
         {"content", "三角形"},
         {"turns", "0"}},
        {{"typeId", "73"}, {"markId", "m1"}},
        {{"typeId", "111"}, {"authorId", "*"}},
        {{"typeId", "305"}, {"content", "1"}, {"x", "0.5"}, {"y", "0.5"}},
        {{"typeId", "71"}},
        {{"typeId", "108"}},
        {{"typeId", "109"}, {"part", "1"}, {"partCount", "1"}, {"content", content}, {"lastChange", ""}},
    };
}

/// One well-formed chat envelope of each kind that may reach an open classroom, from the teacher. Those that
/// close the room are left out: they would end the run rightly.
QList<QJsonObject> chatEnvelopes(int roomId)
{
    const QString recall =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"content", "撤回了一条消息"}, {"uuid", "u-1"}})
                              .toJson(QJsonDocument::Compact));
    const QList<QPair<int, QJsonObject>> kinds{
        {0, {{"content", "大家好"}}},
        {10, {{"content", "board.png"}}},
        {20, {{"content", "hello.kw"}, {"voiceSeconds", "3"}}},
        {61, {{"reviceUserId", text(seed::student1.uiId)}, {"content", "Y"}}},
        {202, {{"content", recall}}},
        {203, {{"content", "/question/q.png"}, {"questionId", "9"}}},
        {205, {{"content", "AB"}, {"questionId", "9"}}},
        {206, {{"content", ""}, {"questionId", "9"}}},
        {207, {{"content", recall}}},
        {100, {{"content", "系统消息"}}},
        {110, {{"content", "上课通知"}}},
        {120, {{"reviceUserId", text(seed::student1.uiId)}, {"content", "个人通知"}}},
        {304, {{"content", "C"}, {"questionId", "9"}}},
        {402, {{"content", "{}"}}},
        {403, {{"content", "{}"}}},
        {404, {{"content", "lesson.mp4"}}},
        {567, {{"content", "x"}}},
        {999, {{"content", "x"}}},
    };
    QList<QJsonObject> envelopes;
    for (const auto& [type, fields] : kinds) {
        QJsonObject envelope{{"typeId", text(type)},
                             {"roomId", text(roomId)},
                             {"sendUserId", text(seed::teacher.uiId)},
                             {"sendUsername", seed::teacher.nickName},
                             {"sendUserImg", seed::teacher.headimg},
                             {"sendUserRole", "*"},
                             {"reviceUserId", "*"},
                             {"msgSendTime", "2026-12-29 10:00:00"}};
        for (auto field = fields.begin(); field != fields.end(); ++field)
            envelope.insert(field.key(), field.value());
        envelopes << envelope;
    }
    return envelopes;
}

class Hostile : public ClassroomTest
{
protected:
    Hostile() { plugInCameras(1); }

    void playRounds(Spoiler& spoiler, Peer& teacher, Peer& rogue, int& roundsWithPanel);
};

TEST_F(Hostile, SpoiltMessagesLeaveTheClassroomWorking)
{
    const unsigned seed = hostileSeed();
    RecordProperty("seed", int(seed));
    std::cout << "seed " << seed << " (TOVA_HOSTILE_SEED repeats it)\n";
    Spoiler spoiler(seed);

    Peer& teacher = attendClass();
    Peer& rogue = join(seed::student2);
    waitForChat();
    const QStringList before = filesOutsideData();

    // The rounds run inside the chat panel's modal run, which the click below starts. A teaching scene ends
    // the panel on the way; the rounds go on all the same, and the click returns once they are done.
    int roundsWithPanel = 0;
    bool roundsDone = false;
    QTimer::singleShot(0, window.get(), [&] {
        playRounds(spoiler, teacher, rogue, roundsWithPanel);
        roundsDone = true;
        if (auto* panel = shown<CourseChatDialog>())
            panel->reject();
    });
    clickOnBar(ui().PButtonAnswer);
    ASSERT_TRUE(roundsDone);
    EXPECT_FALSE(shown<CourseChatDialog>());
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "rounds with the chat panel open: " << roundsWithPanel << '\n';

    // It still hears the room and the chat, and has written nothing where it should not.
    ASSERT_NO_FATAL_FAILURE(catchUp(rogue));
    ASSERT_NO_FATAL_FAILURE(waitForChat());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(filesOutsideData(), before);
    EXPECT_EQ(canariesFound(), QStringList());
}

void Hostile::playRounds(Spoiler& spoiler, Peer& teacher, Peer& rogue, int& roundsWithPanel)
{
    ASSERT_TRUE(shown<CourseChatDialog>());

    const QList<QJsonObject> messages = classroomMessages();
    const QList<QJsonObject> envelopes = chatEnvelopes(roomId);
    ModalCloser closer;
    // The service spoils its answers too, such as those on the participants who come in meanwhile.
    std::mutex spoilerInUse;
    server.garble([&](const QString&, const QByteArray& answer) {
        const std::lock_guard lock(spoilerInUse);
        return spoiler.spoilAnswer(answer);
    });
    const auto ungarble = qScopeGuard([this] { server.garble({}); });
    const QList<seed::User> latecomers{seed::student3, seed::student4, seed::issuedUser};

    for (int round = 1; round <= rounds; ++round) {
        std::unique_lock lock(spoilerInUse);
        const int kind = spoiler.below(10);
        if (round % 80 == 0) {
            const seed::User& user = latecomers[round / 80 - 1];
            peers.emplace_back(info.mcuPort, user.uiId, roomId);
        } else if (kind < 5) {
            Peer& sender = kind == 0 ? rogue : teacher;
            QJsonObject message = spoiler.pick(messages);
            message["sendUserId"] = text(sender.id);
            sender.sendText(compactJson(spoiler.spoil(message)));
        } else if (kind == 5) {
            teacher.sendText(spoiler.spoilBytes(compactJson(spoiler.pick(messages))));
        } else {
            // A text longer than a chat connection carries would only end the connection, as it should.
            QJsonObject envelope;
            do
                envelope = spoiler.spoil(spoiler.pick(envelopes));
            while (compactJson(envelope).size() > chatTextLimit);
            envelope["uuid"] = QString("hostile-%1").arg(round);
            sendAsService(envelope);
        }
        lock.unlock(); // the server's threads take it while the window waits
        roundsWithPanel += shown<CourseChatDialog>() ? 1 : 0;

        if (round % 20 == 0) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(catchUp(teacher)); // no hang
            ASSERT_TRUE(window->isVisible());
        }
    }

    std::cout << "dialogs closed on the way: " << closer.closed.join(' ').toStdString() << '\n';
}

} // namespace
