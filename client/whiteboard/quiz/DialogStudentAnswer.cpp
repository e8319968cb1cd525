/*
 * Builds the answer dialog, fills in the question's picture once it has been downloaded, and waits
 * for either the submit button or the asker's stop message. The outcome is the dialog's result
 * code, and the chosen letters stay in the option buttons, where getAnswer() reads them.
 */
#include "whiteboard/quiz/DialogStudentAnswer.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/quiz/QuizWidgets.h"

#include <QPushButton>

DialogStudentAnswer::DialogStudentAnswer(const QuizQuestionMessage& question, QWidget* parent)
    : QDialog(parent), m_options(make<OptionButtons>(this, "widgetOptions"))
{
    setObjectName("DialogStudentAnswer");
    auto* picture = make<QuestionPicture>(this, "LabelQuestion");
    QPushButton* submit = quiz::makeActionButton(this, "PButtonSubmit", "提交答案");
    quiz::buildFrame(this, "答题", quiz::makeChoicePage(picture, "你的答案", m_options, submit));
    connect(submit, &QPushButton::clicked, this, &DialogStudentAnswer::on_PButtonSubmit_clicked);

    // The placeholder goes in before the download starts, so it cannot overwrite a picture that
    // has loaded.
    picture->setPicture({}, "题目加载中……");
    downloadPicture(uploadUrl() + envelope::content(question.obj), picture,
                    [picture](const QPixmap& loaded) { picture->setPicture(loaded); });

    // The lambda keeps its own copy of the question, as the constructor's reference may not
    // outlive the call. A stop sent under the own user id is ignored.
    connect(ChatClient::getInstance(), &ChatClient::signal_answer_chat_msg_received, this,
            [this, question](uint roomId, uint sendUserId, uint, ChatType msgType) {
                // Only the asker ends his question; nobody else may close it on the student.
                if (msgType == ChatType::QuizStop && roomId == question.roomId &&
                    sendUserId == question.sendUserId && int(sendUserId) != session().uiId)
                    reject();
            });
}

QString DialogStudentAnswer::getAnswer() const
{
    return m_options->answer();
}

void DialogStudentAnswer::slot_SelfLogin()
{
    reject();
}

void DialogStudentAnswer::on_PButtonSubmit_clicked()
{
    // Without a chosen option the dialog stays open, so an accepted dialog had an answer when it
    // closed.
    if (getAnswer().isEmpty())
        return showToast(quiz::noAnswerText, this);
    accept();
}
