/*
 * Drives the teacher's and the student's quiz dialogs and the closing record against a test
 * server. The fixture signs in as the teacher, opens his dialog on a generated picture and keeps a
 * second chat connection in the room to collect what is sent there. Outgoing messages are checked
 * through that connection, while incoming ones are handed straight to the chat client's slot. The
 * signed-in user is shared state, so helpers that switch it must switch it back.
 */
#include "support/ServerTest.h"

#include "chat/ChatClient.h"
#include "chat/ChatSession.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "support/Paths.h"
#include "support/Ui.h"
#include "whiteboard/quiz/DialogStudentAnswer.h"
#include "whiteboard/quiz/DialogTeacherAnswer.h"
#include "whiteboard/quiz/QuizWidgets.h"

#include <QCryptographicHash>
#include <QTreeWidget>

namespace {

constexpr int room = seed::openCourse.ciId;

/// The teacher with his dialog open on a yellow picture, and a student's ear in the room.
class Quiz : public ServerTest
{
protected:
    void SetUp() override
    {
        signIn(seed::teacher);
        ear = std::make_unique<ChatSession>(seed::student1.uiId, room, qPrintable(session().chatHost),
                                            session().chatPort);
        QObject::connect(ear.get(), &ChatSession::signal_msg_received, ear.get(),
                         [this](uint, uint, const QJsonObject& message) {
                             // Any message proves that the connection works, but only those with a
                             // questionId are kept, so the probes sent below do not disturb the
                             // counts.
                             connected = true;
                             if (message.contains("questionId"))
                                 heard << message;
                         });
        // The probe goes out again on each poll, because one sent before the ear has joined might
        // never reach it.
        ASSERT_TRUE(waitUntil([this] {
            ChatClient::getInstance()->sendChatMsg(
                room, ChatClient::genCommonChatMsg(room, 0, ChatType::Unknown, {}));
            return connected;
        }));

        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        picture.save(homePath("question.png"));
        open();
    }

    void TearDown() override { ChatClient::ClearSession(); }

    void open()
    {
        dialog.initQuestion(room, -1, homePath("question.png"));
        dialog.show();
    }

    /// Returns the question as the room gets it.
    QuizQuestionMessage publish(const QString& rightAnswer)
    {
        // Starting from empty makes the publication entry 0 and a later stop entry 1, which the
        // tests rely on.
        heard.clear();
        for (const QChar option : rightAnswer)
            click(&dialog, "PButtonOption" + QString(option));
        click(&dialog, "PButtonPublish");
        EXPECT_SOON(heard.size() == 1);
        // EXPECT_SOON does not leave the method, so value(0) is used: with nothing heard it gives
        // an empty object and the id becomes 0.
        return {heard.value(0)["questionId"].toString().toUInt(), room, 203, seed::teacher.uiId,
                heard.value(0)};
    }

    static void receive(const QJsonObject& message, uint roomId = room)
    {
        ChatClient::getInstance()->slot_msg_received(roomId, session().uiId, message);
    }

    void answer(const seed::User& user, const QuizQuestionMessage& question, const QString& letters)
    {
        // The message is built while the student is signed in, then the teacher returns before it
        // is delivered, since receive() passes on the current session's user.
        signIn(user);
        const QJsonObject message = quiz::answerMessage(question, letters);
        signIn(seed::teacher);
        receive(message, question.roomId);
    }

    QStringList answerRows()
    {
        QStringList rows;
        for (QTreeWidgetItemIterator it(child<QTreeWidget>(&dialog, "listAnswers")); *it; ++it)
            rows << QStringList{(*it)->text(0), (*it)->text(1), (*it)->text(2)}.join(' ');
        return rows;
    }

    DialogTeacherAnswer dialog;
    std::unique_ptr<ChatSession> ear;
    bool connected = false;
    QList<QJsonObject> heard;
};

TEST_F(Quiz, AQuestionGoesOutAndItsAnswersAreCounted)
{
    // With no option chosen, the click must end in a toast and publish nothing.
    click(&dialog, "PButtonPublish");
    EXPECT_EQ(toastText(), "请设置答案！");

    // Options are clicked as C, then A, yet the answer is stored as "AC": click order must not
    // matter.
    const QuizQuestionMessage question = publish("CA");
    EXPECT_EQ(question.obj["typeId"], "203");
    EXPECT_FALSE(question.obj.toVariantMap().values().contains("AC"))
        << "the right answer stays with the teacher";
    EXPECT_EQ(server.db().value("SELECT answer FROM questions WHERE cpqId = ?", {question.questionId}), "AC");

    answer(seed::student1, question, "AC");
    // A second answer from the same student is ignored, so the row keeps AC and B counts 0.
    answer(seed::student1, question, "B");
    // Letters are filtered, sorted and stripped of repeats: "<i>FAA?" becomes AF, and "xyz" leaves
    // nothing and adds no row.
    answer(seed::student2, question, "<i>FAA?");
    answer(seed::student3, question, "xyz");
    // A foreign question id and, next, a foreign room must each be ignored.
    answer(seed::student3, {question.questionId + 1, room, 203, 0, {}}, "A");
    answer(seed::student3, {question.questionId, room + 1, 203, 0, {}}, "A");
    // The list is JSON text inside a JSON member. Its bare 5 must be skipped, and the claimed
    // isRight of "1" does not count: C is judged against AC and shown as wrong.
    const QString relayed = R"([{"uiId":"900","cpqId":"%1","answer":"C","uiName":"分校","isRight":"1"}, 5])";
    const QJsonObject list = {{"tiId", seed::teacher.uiId},
                              {"coursePeroidAnswersList", relayed.arg(question.questionId)}};
    receive({{"typeId", "304"}, {"content", list}});

    EXPECT_EQ(answerRows(), (QStringList{"陈一诺 AC 正确", "王子涵 AF 错误", "分校 C 错误"}));
    EXPECT_EQ(dialog.tally().countOf('A'), 2);
    EXPECT_EQ(dialog.tally().countOf('B'), 0);
    EXPECT_EQ(textOf(&dialog, "LabelAnswerCount"), "3");
    // One right answer out of three gives 33%.
    EXPECT_EQ(textOf(&dialog, "LabelRightRate"), "33%");

    click(&dialog, "PButtonStop");
    ASSERT_SOON(heard.size() == 2);
    EXPECT_EQ(heard[1]["typeId"], "206");
    click(&dialog, "PButtonDone");

    // The same dialog is reused, so rows, question id and chosen options must all start afresh; a
    // leftover choice would make the label differ from "B".
    open();
    EXPECT_NE(publish("B").questionId, question.questionId);
    EXPECT_EQ(answerRows(), QStringList());
    EXPECT_EQ(textOf(&dialog, "LabelRightAnswer"), "B");
}

TEST_F(Quiz, AFailedPublicationCanBeRepeated)
{
    click(&dialog, "PButtonOptionA");
    server.fail("upload");
    click(&dialog, "PButtonPublish");
    ASSERT_SOON(toastText() == "网络异常，发布失败");
    server.restore("upload");

    server.refuse("question.saveOrUpdate", "题库已满");
    click(&dialog, "PButtonPublish");
    ASSERT_SOON(toastText() == "题库已满");
    server.restore("question.saveOrUpdate");

    EXPECT_TRUE(heard.isEmpty());
    // No option is clicked here: the A chosen at the start must have survived both failures.
    EXPECT_GT(publish("").questionId, 0u);
}

TEST_F(Quiz, ClosingARunningQuestionAsksAndThenStopsIt)
{
    publish("A");
    const auto close = [&](const char* button) {
        // The button belongs to a box that reject() brings up, so the click is a later step that
        // waits for it.
        Script()
            .then([&] { dialog.reject(); })
            .UNTIL(shown<MessageTips>())
            .then([&] { click(shown<MessageTips>(), button); })
            .run();
    };
    close("PButtonCancel");
    EXPECT_TRUE(child(&dialog, "PButtonStop")->isVisible());
    close("PButtonOk");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_SOON(heard.size() == 2);
    EXPECT_EQ(heard[1]["typeId"], "206");
}

TEST_F(Quiz, TheStudentSeesThePictureAndAnswersUntilTheStop)
{
    const QuizQuestionMessage question = publish("A");
    // Built while the teacher is still signed in; the copy below with a classmate's sendUserId
    // must be ignored.
    const QJsonObject stop = quiz::stopMessage(room, question.questionId);
    signIn(seed::student1);

    // One dialog submits an answer, the other stays open to meet the stop.
    DialogStudentAnswer quick(question);
    DialogStudentAnswer slow(question);
    quick.show();
    slow.show();
    const auto* picture = static_cast<QuestionPicture*>(child(&quick, "LabelQuestion"));
    ASSERT_SOON(picture->picture().size() == QSize(320, 200));

    click(&quick, "PButtonSubmit");
    EXPECT_EQ(toastText(), "请设置答案！");
    for (const char* name : {"PButtonOptionF", "PButtonOptionB", "PButtonSubmit"})
        click(&quick, name);
    EXPECT_EQ(quick.result(), QDialog::Accepted);
    EXPECT_EQ(quick.getAnswer(), "BF");

    receive(stop, room + 1);
    QJsonObject classmatesStop = stop;
    classmatesStop["sendUserId"] = QString::number(seed::student2.uiId);
    receive(classmatesStop);
    EXPECT_TRUE(slow.isVisible());
    receive(stop);
    EXPECT_FALSE(slow.isVisible());
    EXPECT_EQ(slow.result(), QDialog::Rejected);
}

using ClosingRecord = ServerTest;

TEST_F(ClosingRecord, HasItsMembersInOrderAndASignatureThatTheServiceTakes)
{
    // The signed text lists its members alphabetically with the key last, whereas the JSON below
    // has its own fixed order and is compared as text.
    const QString source = "coursePeroidAnswersList=[]&isTeacher=0&tiId=101&key=" + signingWord(Service::Qbs);
    const QString sign = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(quiz::closingRecordParams({}, room, 101),
              R"({"isTeacher":"0","tiId":"101","coursePeroidAnswersList":"[]","sign":")" + sign + R"("})");

    // Each special character could break a step: %2 a chained arg(), the quote and backslash the
    // JSON, the ampersand the signed text. The name must be stored unchanged.
    const QString name = "[诺] \"%2\" & \\";
    quiz::fileClosingRecord({{102, 7, name, "AB", true}}, room, 101);
    EXPECT_SOON(server.db().value("SELECT uiName FROM question_answers WHERE cpqId = 7 AND isRight") == name);
}

} // namespace
