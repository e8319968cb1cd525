/*
 * Plays quiz questions into a running classroom from the student's and the teacher's side.
 * Messages go straight into ChatClient as if the room had delivered them: 203 asks a question, 206
 * stops it, and a student's choice leaves as 205. A question's dialog blocks the call that brought
 * it, so the steps run inside a Script, which moves on when an UNTIL condition holds. What comes
 * out is checked in the answers caught from the room and in the calls recorded by the test server.
 */
#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "whiteboard/quiz/DialogStudentAnswer.h"
#include "whiteboard/quiz/DialogTeacherAnswer.h"
#include "whiteboard/quiz/QuizWidgets.h"

namespace {

// Counts visible dialogs only, so a second one opened over the first is noticed while a closed one
// that is not yet deleted is not.
int openAnswerDialogs()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return qobject_cast<const DialogStudentAnswer*>(window) && window->isVisible();
    }));
}

class QuizInClass : public ClassroomTest
{
protected:
    /// Hands the window a quiz message of the teacher's. It blocks while the student's dialog is open.
    static void fromTeacher(const char* typeId, uint room = roomId) { fromUser(seed::teacher, typeId, room); }

    static void fromUser(const seed::User& sender, const char* typeId, uint room = roomId)
    {
        // The question id must come back unchanged in the student's answer.
        const QJsonObject message = {{"typeId", typeId},
                                     {"sendUserId", QString::number(sender.uiId)},
                                     {"questionId", "7"},
                                     {"content", seed::openCourse.ciCoverImg}};
        // The slot is called directly, so the message is handled within this call and needs no
        // network.
        ChatClient::getInstance()->slot_msg_received(room, session().uiId, message);
    }

    /// The answers that have gone through the room, whose messages also come back to their sender.
    const QList<QJsonObject>& listenForAnswers()
    {
        // The window is the context of the connection and has to exist first, so call this after
        // attendClass().
        QObject::connect(ChatClient::getInstance(), &ChatClient::signal_answer_chat_msg_received,
                         window.get(), [this](uint, uint, uint, ChatType type, const QJsonObject& message) {
                             if (type == ChatType::QuizAnswer)
                                 m_answers << message;
                         });
        // A reference, so answers that arrive later show up in what the caller holds.
        return m_answers;
    }

private:
    QList<QJsonObject> m_answers;
};

TEST_F(QuizInClass, AStudentAnswersAndFilesTheClosingRecord)
{
    attendClass();
    const QList<QJsonObject>& answers = listenForAnswers();
    // A question for another room must open nothing. If it did, this call would block here,
    // outside any Script.
    fromTeacher("203", roomId + 1);

    // The dialog is first closed without an answer, and the same question asked again must still
    // open it.
    Script()
        .then([] { fromTeacher("203"); })
        .UNTIL(shown<DialogStudentAnswer>())
        .then([] { click(shown<DialogStudentAnswer>(), "PButtonClose"); })
        .UNTIL(!shown<DialogStudentAnswer>())
        .then([] { fromTeacher("203"); })
        .UNTIL(shown<DialogStudentAnswer>())
        .then([] {
            click(shown<DialogStudentAnswer>(), "PButtonOptionD");
            click(shown<DialogStudentAnswer>(), "PButtonSubmit");
        })
        .UNTIL(!answers.isEmpty())
        .run();
    const QJsonObject expected = {{"typeId", "205"},   {"sendUserId", "102"}, {"sendUsername", "陈一诺"},
                                  {"questionId", "7"}, {"content", "D"},      {"roomId", "1007"},
                                  {"isTeacher", "1"}};
    // Comparing the whole list also proves that closing the first dialog sent no answer.
    EXPECT_EQ(answers, QList{expected});

    // The teacher's stop makes the student's side file its record, with 101, the teacher, as the
    // asker.
    fromTeacher("206");
    ASSERT_TRUE(waitForCalls("question.batchSaveAnswer"));
    EXPECT_EQ(server.lastParams("question.batchSaveAnswer"),
              (QJsonObject{{"isTeacher", "0"}, {"tiId", "101"}, {"coursePeroidAnswersList", "[]"}}));
}

TEST_F(QuizInClass, OnlyATeacherAsksOrStopsAQuestion)
{
    attendClass();
    Script()
        .then([] { fromTeacher("203"); })
        .UNTIL(shown<DialogStudentAnswer>())
        .then([] {
            // Sent while the first dialog is open: a fellow student's stop must not close it, and
            // his question must not open a second.
            fromUser(seed::student2, "206");
            fromUser(seed::student2, "203");
        })
        .UNTIL(openAnswerDialogs() == 1)
        .then([] { click(shown<DialogStudentAnswer>(), "PButtonClose"); })
        .UNTIL(!shown<DialogStudentAnswer>())
        .run();
    EXPECT_EQ(server.count("question.batchSaveAnswer"), 0);

    // Only this stop counts, so exactly one record is filed.
    fromTeacher("206");
    ASSERT_TRUE(waitForCalls("question.batchSaveAnswer"));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(server.count("question.batchSaveAnswer"), 1);
    EXPECT_EQ(server.lastParams("question.batchSaveAnswer")["tiId"], "101")
        << "the asker is still the teacher";
}

TEST_F(QuizInClass, LeavingTheRoomClosesTheStudentsDialog)
{
    attendClass();
    // The last check is a step of its own, because the question before it would not return while a
    // dialog was open.
    Script()
        .then([] { fromTeacher("203"); })
        .UNTIL(shown<DialogStudentAnswer>())
        .then([&] { server.stop(); })
        .UNTIL(!shown<DialogStudentAnswer>() && window->isHidden())
        .then([] { fromTeacher("203"); })
        .then([] { EXPECT_FALSE(shown<DialogStudentAnswer>()) << "and no later question opens one"; })
        .UNTIL(true)
        .run();
}

TEST_F(QuizInClass, TheTeacherAsksAboutWhatHeSeesAndIsNotAskedHimself)
{
    giveClass();
    // Looked up anew at each use, since the dialog does not exist until the button is pressed.
    const auto dialog = [] { return shown<DialogTeacherAnswer>(); };
    Script()
        .then([&] { clickOnBar(ui().PButtonAnswerMachine); })
        .UNTIL(dialog())
        .then([&] {
            const auto* question = static_cast<QuestionPicture*>(child(dialog(), "LabelQuestion"));
            EXPECT_EQ(question->picture().size(), ui().SWidget->size());
            // The teacher's own question and stop, as they come back to him. Neither may open a
            // student's dialog or file a record, hence the count of 0 at the end.
            fromTeacher("203");
            fromTeacher("206");
            click(dialog(), "PButtonOptionA");
            click(dialog(), "PButtonPublish");
        })
        .UNTIL(child(dialog(), "PButtonStop")->isVisible())
        .then([&] {
            click(dialog(), "PButtonStop");
            click(dialog(), "PButtonDone");
        })
        .UNTIL(ui().PButtonAnswerMachine->isEnabled())
        .run();
    EXPECT_FALSE(ui().PButtonAnswerMachine->isChecked());
    EXPECT_EQ(server.count("question.batchSaveAnswer"), 0);
}

} // namespace
