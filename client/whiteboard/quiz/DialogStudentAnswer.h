#pragma once

#include "whiteboard/quiz/Quiz.h"

#include <QDialog>

class OptionButtons;

/// Shows a student one question. It accepts when he submits an answer, which the caller then sends, and
/// rejects itself when the asker stops the question.
class DialogStudentAnswer : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStudentAnswer(const QuizQuestionMessage& question, QWidget* parent = nullptr);

    /// The chosen letters in order.
    QString getAnswer() const;

    void slot_SelfLogin();

private:
    void on_PButtonSubmit_clicked();

    OptionButtons* m_options;
};
