/*
 * Takes a teacher's question from editing through publishing and running to stopped, with
 * setState() fitting the widgets to each stage. Publishing is a chain in which each reply starts
 * the next step: upload, save, then the message to the room. Answers arrive through two chat
 * signals and meet in addAnswer(), which lets m_tally decide whether they count. initQuestion()
 * has to come before publishing, as it supplies the room, the question id and the picture. However
 * the dialog is closed, hideEvent() does the final tidying.
 */
#include "whiteboard/quiz/DialogTeacherAnswer.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/quiz/TeacherAnswerForm.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QJsonArray>
#include <QPointer>

namespace {
const QString publishFailedText = "网络异常，发布失败";
}

DialogTeacherAnswer::DialogTeacherAnswer(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<TeacherAnswerForm>(this)), m_tips(new MessageTips(this))
{
    connect(ui->PButtonPublish, &QPushButton::clicked, this, &DialogTeacherAnswer::on_PButtonPublish_clicked);
    connect(ui->PButtonStop, &QPushButton::clicked, this, &DialogTeacherAnswer::stopQuestion);
    connect(ui->PButtonDone, &QPushButton::clicked, this, &QDialog::accept);

    const ChatClient* chat = ChatClient::getInstance();
    connect(chat, &ChatClient::signal_answer_chat_msg_received, this,
            &DialogTeacherAnswer::slot_answer_chat_msg_received);
    connect(chat, &ChatClient::signal_answer_other_classroom_msg_received, this,
            &DialogTeacherAnswer::slot_answer_other_classroom_msg_received);
    setState(State::Editing);
}

// Defined here because the unique_ptr needs the complete TeacherAnswerForm to delete it.
DialogTeacherAnswer::~DialogTeacherAnswer() = default;

// A questionId of -1 stands for a question that has not been saved yet. The tally, options and
// answer list are emptied, so nothing carries over from the question before.
void DialogTeacherAnswer::initQuestion(int roomId, int questionId, const QString& picturePath)
{
    m_roomId = roomId;
    m_questionId = questionId;
    m_picturePath = picturePath;
    m_tally = {};

    const QPixmap picture = loadPicture(picturePath);
    ui->LabelQuestion->setPicture(picture);
    ui->LabelResultQuestion->setPicture(picture);
    ui->widgetOptions->clear();
    ui->listAnswers->clear();
    setState(State::Editing);
}

void DialogTeacherAnswer::setState(State state)
{
    m_state = state;
    // Publishing still shows the edit page; only a saved question switches to the results.
    const bool published = state == State::Running || state == State::Stopped;
    ui->stackedWidget->setCurrentWidget(published ? ui->pageResult : ui->pageEdit);
    // The options are locked from the moment of publishing, because the replies read the answer
    // from them again. A change in between would make the saved answer differ from the one used
    // for the tally.
    ui->widgetOptions->setEnabled(state == State::Editing);
    ui->PButtonPublish->setEnabled(state == State::Editing);
    ui->PButtonPublish->setText(state == State::Publishing ? "发布中……" : "发布题目");
    ui->LabelState->setText(state == State::Running ? "答题中……" : "答题已结束");
    ui->PButtonStop->setVisible(state == State::Running);
    ui->PButtonDone->setVisible(state == State::Stopped);
    ui->showTally(m_tally);
}

// Publishing: the picture goes to the upload host, the question to the service, and then both to the room.

void DialogTeacherAnswer::on_PButtonPublish_clicked()
{
    if (ui->widgetOptions->answer().isEmpty())
        return showToast(quiz::noAnswerText, this);
    setState(State::Publishing);
    // This object is handed to both requests as the context of their replies. Hiding the dialog
    // destroys it, so that a late reply does not start a question nobody sees.
    m_publishing = std::make_unique<QObject>();
    uploadFile(QFileInfo(m_picturePath).fileName(), m_picturePath, m_publishing.get(),
               [this](const QJsonObject& obj) { slot_upload_reply(obj); });
}

void DialogTeacherAnswer::slot_upload_reply(const QJsonObject& obj)
{
    m_uploadedPicture = obj["filename"].toString();
    // A reply without an error but also without a file name counts as a failure, since the
    // question would have no picture.
    if (replyError(obj) || m_uploadedPicture.isEmpty())
        return failPublishing(obj);

    QJsonObject question = {{"ciId", m_roomId},
                            {"tiId", session().uiId},
                            {"answer", ui->widgetOptions->answer()},
                            {"picture", m_uploadedPicture}};
    // The id is sent only for a question that already has one, so that it is updated rather than
    // created.
    if (m_questionId != -1)
        question["cpqId"] = m_questionId;
    callService(Service::Qbs, "question", "saveOrUpdate", question, m_publishing.get(),
                [this](const QJsonObject& reply) { slot_saveQuestion_reply(reply); });
}

void DialogTeacherAnswer::slot_saveQuestion_reply(const QJsonObject& obj)
{
    const int questionId = jsonInt(replyBody(obj)["cpqId"]);
    // A missing id fails as well: the tally and the room's message both need it.
    if (replyError(obj) || questionId <= 0)
        return failPublishing(obj);

    m_questionId = questionId;
    // The tally is set before the state, because setState() displays it, and before the question
    // goes out, so that it is ready for the first answer.
    m_tally = {questionId, ui->widgetOptions->answer()};
    setState(State::Running);
    ChatClient::getInstance()->sendChatMsg(m_roomId,
                                           quiz::questionMessage(m_roomId, questionId, m_uploadedPicture));
}

void DialogTeacherAnswer::failPublishing(const QJsonObject& reply)
{
    setState(State::Editing);
    // The fallback text is given twice: value_or covers replies that report no error but lack the
    // file name or the id.
    showToast(replyError(reply, publishFailedText).value_or(publishFailedText), this);
}

// Answers

void DialogTeacherAnswer::slot_answer_chat_msg_received(uint roomId, uint sendUserId, uint questionId,
                                                        ChatType msgType, const QJsonObject& obj)
{
    // Only the room is checked here; the question id is passed on to the tally.
    if (msgType == ChatType::QuizAnswer && int(roomId) == m_roomId)
        addAnswer(sendUserId, questionId, obj["sendUsername"].toString(), envelope::content(obj));
}

void DialogTeacherAnswer::slot_answer_other_classroom_msg_received(int tiId, int,
                                                                   const QJsonArray& answerArray)
{
    // These answers come from other rooms, so they are matched by the teacher's id instead of the
    // room. One message can bring several.
    if (tiId != session().uiId)
        return;
    for (const QJsonValue& answer : answerArray) {
        addAnswer(jsonInt(answer["uiId"]), jsonInt(answer["cpqId"]), answer["uiName"].toString(),
                  answer["answer"].toString());
    }
}

/// An answer that was on its way at the stop still counts, as do those that other classrooms file after it.
void DialogTeacherAnswer::addAnswer(int userId, int questionId, const QString& userName,
                                    const QString& answer)
{
    // Without a record the answer was not taken, and neither the list nor the totals change.
    if (const auto record = m_tally.add(userId, questionId, userName, answer)) {
        ui->addAnswerRow(*record);
        ui->showTally(m_tally);
    }
}

// Ending

void DialogTeacherAnswer::stopQuestion()
{
    // Because of this check the method can be called in any state, and the stop message goes out
    // once per running question, although hideEvent() calls this again after the button.
    if (m_state != State::Running)
        return;
    setState(State::Stopped);
    ChatClient::getInstance()->sendChatMsg(m_roomId, quiz::stopMessage(m_roomId, m_questionId));
}

void DialogTeacherAnswer::reject()
{
    if (m_state == State::Running) {
        // exec() runs its own event loop, in which this dialog may be deleted, so no member may be
        // touched afterwards until `alive` has been checked.
        const QPointer<DialogTeacherAnswer> alive(this);
        m_tips->setMessage("答题尚未结束，是否结束答题？", "确定", "取消", 0, true);
        if (m_tips->exec() != QDialog::Accepted || !alive)
            return;
    }
    // A running question needs no stop here: rejecting hides the dialog, and hideEvent() then
    // calls stopQuestion().
    QDialog::reject();
}

void DialogTeacherAnswer::slot_SelfLogin()
{
    // Nothing more is sent in the name of an account that is now logged in elsewhere.
    setState(State::Stopped);
    // The base method is called directly to skip the confirmation. With the state already Stopped,
    // the stopQuestion() in hideEvent() sends nothing.
    QDialog::reject();
}

void DialogTeacherAnswer::hideEvent(QHideEvent* event)
{
    // The window system hides the window spontaneously, for example when it is minimised, and the
    // question goes on running then.
    if (event->spontaneous())
        return;
    m_publishing.reset();
    // Closes a confirmation that is still open, so that its exec() in reject() returns without
    // acceptance.
    m_tips->reject();
    stopQuestion();
}
