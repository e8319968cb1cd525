// Quizzes: the teacher asks about what the window shows; everybody else is shown the question.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "classroom/ClassroomForm.h"
#include "foundation/gates/SafeText.h"
#include "foundation/session/SessionGlobals.h"
#include "whiteboard/board/BoardPictures.h"
#include "whiteboard/quiz/DialogStudentAnswer.h"
#include "whiteboard/quiz/DialogTeacherAnswer.h"

#include <QDebug>

// Runs both sides of a quiz. The asker's button takes a picture of the central area and opens the
// teacher's dialog on it, while questions and stops from others arrive through the chat client in
// slot_answer_chat_msg_received. The last question accepted there is kept in m_question, because a
// later stop message is judged by who asked it. A question meant for this user goes on to
// answerQuestion, which shows a modal dialog and sends the answer back through the chat.
void ClassroomDialog::setUpQuiz()
{
    m_teacherQuiz = std::make_unique<DialogTeacherAnswer>();
    connect(this, &Self::signal_SelfLogin, m_teacherQuiz.get(), &DialogTeacherAnswer::slot_SelfLogin);
    connect(this, &Self::signal_roomLeft, m_teacherQuiz.get(), &QWidget::hide);

    connect(ui->PButtonAnswerMachine, &QPushButton::clicked, this, &Self::on_PButtonAnswerMachine_clicked);
    connect(ChatClient::getInstance(), &ChatClient::signal_answer_chat_msg_received, this,
            &Self::slot_answer_chat_msg_received);
}

void ClassroomDialog::on_PButtonAnswerMachine_clicked()
{
    // Stays disabled while the dialog is open: exec runs an event loop of its own, in which a
    // second click could otherwise start another quiz.
    ui->PButtonAnswerMachine->setEnabled(false);
    // Has to come before the grab, which would also draw a pop-up lying inside SWidget.
    hidePopUps();
    const QString path = board::workFolder() + "answer_picture.png";
    ui->SWidget->grab().save(path);
    qDebug().nospace() << "ClassroomDialog::on_PButtonTTAnswerMachine_clicked:ppp=" << path;

    // The window may be destroyed while exec runs. The pointer is null then, and ui must not be
    // touched any more.
    const QPointer<ClassroomDialog> alive(this);
    m_teacherQuiz->initQuestion(m_info.ciId, -1, path);
    m_teacherQuiz->exec();
    if (!alive)
        return;
    ui->PButtonAnswerMachine->setChecked(false);
    ui->PButtonAnswerMachine->setEnabled(true);
}

void ClassroomDialog::slot_answer_chat_msg_received(uint roomId, uint sendUserId, uint questionId,
                                                    ChatType msgType, const QJsonObject& obj)
{
    qDebug().nospace() << "ClassroomDialog::slot_answer_chat_msg_received:roomId=" << roomId
                       << ":sendUserId=" << sendUserId << ":questionId=" << questionId
                       << ":msgType=" << int(msgType) << ":obj=" << forLog(obj);
    // A student could otherwise put a question on everybody's screen, or stop the teacher's.
    const bool isAskersMessage = msgType == ChatType::QuizQuestion || msgType == ChatType::QuizStop;
    if (isAskersMessage && !isTeacher(int(sendUserId)))
        return;
    // Stored ahead of the room test, so the test below already looks at the new asker.
    if (msgType == ChatType::QuizQuestion)
        m_question = {questionId, roomId, uint(msgType), sendUserId, obj};
    // Compares the asker of the stored question, not the sender of this message, with the own
    // user. The asker's window therefore drops its own question and the stop that belongs to it.
    if (int(roomId) != m_info.ciId || int(m_question.sendUserId) == session().uiId)
        return;

    if (msgType == ChatType::QuizQuestion)
        answerQuestion(m_question);
    else if (msgType == ChatType::QuizStop)
        quiz::fileClosingRecord({}, m_info.ciId, m_question.sendUserId); // Only the asker collects answers.
}

/// Takes a copy: the next question can arrive while this one is open.
void ClassroomDialog::answerQuestion(QuizQuestionMessage question)
{
    if (m_departure.isLeaving())
        return;

    // Lives on the stack, so both connections below end with it.
    DialogStudentAnswer dialog(question);
    connect(this, &Self::signal_SelfLogin, &dialog, &DialogStudentAnswer::slot_SelfLogin);
    // Leaving the room makes exec return Rejected, and no answer is sent.
    connect(this, &Self::signal_roomLeft, &dialog, &QDialog::reject);
    // The room comes from the copy, so the answer goes where its question came from even if
    // m_question has been replaced meanwhile.
    if (dialog.exec() == QDialog::Accepted)
        ChatClient::getInstance()->sendChatMsg(question.roomId,
                                               quiz::answerMessage(question, dialog.getAnswer()));
}
