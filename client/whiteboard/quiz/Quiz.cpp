/*
 * Builds the JSON messages of a quiz, counts the answers to a question and posts the closing
 * record to the question service. Answers go through Tally::add, which reduces them to the form
 * that normalizeAnswer gives and judges them against the right answer. That comparison is between
 * texts, so the right answer must already be in the same form when a Tally is made.
 */
#include "whiteboard/quiz/Quiz.h"

#include "chat/ChatClient.h"
#include "chat/ChatEnvelope.h"
#include "foundation/net/Service.h"
#include "foundation/net/Signing.h"
#include "foundation/session/SessionGlobals.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace quiz {

namespace {

QJsonObject teacherMessage(ChatType type, int roomId, int questionId, const QString& content)
{
    QJsonObject message = ChatClient::genCommonChatMsg(roomId, 0, type, content);
    message["questionId"] = QString::number(questionId);
    return message;
}

QString compact(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

/// `text` as a JSON string, in its quotes.
QString quoted(const QString& text)
{
    // Qt writes an array of one string and the brackets are cut off again, so its escaping is
    // used: a"b becomes ["a\"b"] and then "a\"b".
    return compact({text}).mid(1).chopped(1);
}

} // namespace

QString normalizeAnswer(const QString& text)
{
    QString answer;
    // Going through the options instead of the text sorts the letters and drops repeats: "CAxA"
    // gives "AC". Case matters, so "ca" gives an empty answer.
    for (const QChar option : options) {
        if (text.contains(option))
            answer += option;
    }
    return answer;
}

QJsonObject questionMessage(int roomId, int questionId, const QString& picturePath)
{
    return teacherMessage(ChatType::QuizQuestion, roomId, questionId, picturePath);
}

QJsonObject stopMessage(int roomId, int questionId)
{
    return teacherMessage(ChatType::QuizStop, roomId, questionId, {});
}

QJsonObject answerMessage(const QuizQuestionMessage& question, const QString& answer)
{
    return {{"typeId", envelope::typeText(ChatType::QuizAnswer)},
            {"sendUserId", QString::number(session().uiId)},
            {"sendUsername", session().nickName},
            {"questionId", QString::number(question.questionId)},
            {"content", answer},
            {"roomId", QString::number(question.roomId)},
            {"isTeacher", "1"}};
}

// The three texts are filled in by a single arg() call, which does not search inserted text for
// further markers. With chained calls, a user name containing "%3" would be replaced by the
// signature.
QString closingRecordParams(const QVector<QuizAnswerRecord>& answers, int roomId, uint askerId)
{
    QJsonArray list;
    for (const QuizAnswerRecord& record : answers) {
        list.append(QJsonObject{{"ciId", QString::number(roomId)},
                                {"cpqId", QString::number(record.questionId)},
                                {"uiId", QString::number(record.userId)},
                                {"answer", record.answer},
                                {"isRight", record.right ? "1" : "0"},
                                {"uiName", record.userName}});
    }
    // The same text is signed and sent, so both must come from this one variable. It travels as a
    // JSON string, not as an array, which is why it is escaped a second time.
    const QString listText = compact(list);
    const QString asker = QString::number(askerId);
    const QString sign =
        signature({{"coursePeroidAnswersList", listText}, {"isTeacher", "0"}, {"tiId", asker}},
                  signingWord(Service::Qbs));

    // Written by hand because the service is given the members in this order, not in alphabetical order.
    return QString(R"({"isTeacher":"0","tiId":"%1","coursePeroidAnswersList":%2,"sign":"%3"})")
        .arg(asker, quoted(listText), sign);
}

void fileClosingRecord(const QVector<QuizAnswerRecord>& answers, int roomId, uint askerId)
{
    const QString body =
        "service=question&method=batchSaveAnswer&params=" + closingRecordParams(answers, roomId, askerId);
    (new NAManager)->request(serviceUrl(Service::Qbs), body, NAManager::FormPost);
}

Tally::Tally(int questionId, const QString& rightAnswer)
    : m_questionId(questionId), m_rightAnswer(rightAnswer)
{}

std::optional<QuizAnswerRecord> Tally::add(int userId, int questionId, const QString& userName,
                                           const QString& answer)
{
    const QString chosen = normalizeAnswer(answer);
    const bool hasAnswered =
        std::any_of(m_records.begin(), m_records.end(),
                    [&](const QuizAnswerRecord& record) { return record.userId == userId; });
    // A refused answer leaves no record, so a user whose first message named no option can still
    // answer.
    if (userId <= 0 || questionId != m_questionId || chosen.isEmpty() || hasAnswered)
        return std::nullopt;
    // The whole choice has to match: if "AC" is right, "CA" counts as right, but "A" and "ABC" are
    // wrong.
    m_records.append({userId, questionId, userName, chosen, chosen == m_rightAnswer});
    return m_records.last();
}

int Tally::rightCount() const
{
    return std::count_if(m_records.begin(), m_records.end(),
                         [](const QuizAnswerRecord& record) { return record.right; });
}

int Tally::countOf(QChar option) const
{
    // An answer "AC" counts for A and for C, so the counts of the options can add up to more than
    // answerCount().
    return std::count_if(m_records.begin(), m_records.end(),
                         [&](const QuizAnswerRecord& record) { return record.answer.contains(option); });
}

int Tally::rightRate() const
{
    // Without answers the division would be by zero. Two right answers out of three give 66.7 and
    // so 67.
    return m_records.isEmpty() ? 0 : qRound(100.0 * rightCount() / answerCount());
}

} // namespace quiz
