#pragma once

#include "chat/ChatType.h"
#include "whiteboard/quiz/Quiz.h"

#include <QDialog>

#include <memory>

class MessageTips;
struct TeacherAnswerForm;

/// The teacher's side of a quiz: he sets the right answer to a picture, publishes it, watches the answers
/// come in and stops it. One dialog serves all questions of a class; a question never outlives its showing.
class DialogTeacherAnswer : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTeacherAnswer(QWidget* parent = nullptr);
    ~DialogTeacherAnswer() override;

    /// Prepares the next question, for the caller to `exec()`. `questionId` is -1 for one not yet saved.
    void initQuestion(int roomId, int questionId, const QString& picturePath);

    const quiz::Tally& tally() const { return m_tally; }

    /// Asks first while the students are still answering.
    void reject() override;

    void slot_SelfLogin();

signals:
    /// For answering devices, of which the client supports none yet.
    void signal_send_device_answer(const QString& answer);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    enum class State { Editing, Publishing, Running, Stopped };

    void setState(State state);

    void on_PButtonPublish_clicked();
    void slot_upload_reply(const QJsonObject& obj);
    void slot_saveQuestion_reply(const QJsonObject& obj);
    void failPublishing(const QJsonObject& reply);
    void stopQuestion();

    void slot_answer_chat_msg_received(uint roomId, uint sendUserId, uint questionId, ChatType msgType,
                                       const QJsonObject& obj);
    void slot_answer_other_classroom_msg_received(int tiId, int isTeacher, const QJsonArray& answerArray);
    void addAnswer(int userId, int questionId, const QString& userName, const QString& answer);

    const std::unique_ptr<TeacherAnswerForm> ui;
    /// Not the shared box, so that a classroom notice cannot take the place of this dialog's question.
    MessageTips* m_tips;
    /// Receives the replies while a question is being published; without it they are lost.
    std::unique_ptr<QObject> m_publishing;

    State m_state = State::Editing;
    int m_roomId = -1;
    int m_questionId = -1;
    QString m_picturePath;
    QString m_uploadedPicture;
    quiz::Tally m_tally;
};
