#pragma once

// The records, messages and counting of a quiz (docs/whiteboard.md).

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <optional>

/// A published question as the chat client delivered it.
struct QuizQuestionMessage {
    uint questionId = 0;
    uint roomId = 0;
    uint msgType = 0;
    uint sendUserId = 0;
    QJsonObject obj;
};

struct QuizAnswerRecord {
    int userId = 0;
    int questionId = 0;
    QString userName;
    QString answer;
    bool right = false;
};

namespace quiz {

inline const QString options = QStringLiteral("ABCDEF");

/// The options that `text` names, each once and in order; anything else in it is left out.
QString normalizeAnswer(const QString& text);

/// `picturePath` is the picture's path on the upload host. The right answer is not in the message.
QJsonObject questionMessage(int roomId, int questionId, const QString& picturePath);
QJsonObject answerMessage(const QuizQuestionMessage& question, const QString& answer);
QJsonObject stopMessage(int roomId, int questionId);

/// The signed parameter text of the record that a participant files when a question is stopped.
QString closingRecordParams(const QVector<QuizAnswerRecord>& answers, int roomId, uint askerId);

/// Posts that record to the question service, whose reply is of no interest.
void fileClosingRecord(const QVector<QuizAnswerRecord>& answers, int roomId, uint askerId);

/// The answers to one question, in the order in which they came.
class Tally
{
public:
    Tally() = default;
    Tally(int questionId, const QString& rightAnswer);

    /// Only a user's first answer counts. Gives nothing for a later one, for an answer to another question
    /// and for one that names no option.
    std::optional<QuizAnswerRecord> add(int userId, int questionId, const QString& userName,
                                        const QString& answer);

    const QString& rightAnswer() const { return m_rightAnswer; }
    int answerCount() const { return m_records.size(); }
    int rightCount() const;
    int countOf(QChar option) const;

    /// In per cent, rounded; 0 without answers.
    int rightRate() const;

private:
    int m_questionId = -1;
    QString m_rightAnswer;
    QVector<QuizAnswerRecord> m_records;
};

} // namespace quiz
