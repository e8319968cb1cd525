// The question service: the quizzes that teachers publish, and the records filed when one is stopped.
#include "devserver/calls/Courses.h"
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"

#include <QJsonDocument>

namespace devserver {

namespace {

const char schema[] = R"(
    CREATE TABLE questions (
        cpqId INTEGER PRIMARY KEY, ciId INTEGER NOT NULL, tiId INTEGER NOT NULL,
        answer TEXT NOT NULL, picture TEXT NOT NULL);
    CREATE TABLE question_answers (
        cpqId INTEGER NOT NULL, uiId INTEGER NOT NULL, uiName TEXT, answer TEXT, isRight INTEGER,
        PRIMARY KEY (cpqId, uiId));
)";

Reply saveQuestion(Database& db, const Call& call)
{
    if (findCourse(db, call.number("ciId")).isEmpty())
        return refusal("课程不存在");
    if (call.text("answer").isEmpty() || call.text("picture").isEmpty())
        return refusal("题目不完整");

    const QVariantList values = {call.text("answer"), call.text("picture"), call.number("ciId"),
                                 call.number("tiId")};
    if (!call.has("cpqId")) {
        const int cpqId =
            db.insert("INSERT INTO questions (answer, picture, ciId, tiId) VALUES (?, ?, ?, ?)", values);
        return QJsonObject{{"cpqId", cpqId}};
    }
    const int cpqId = call.number("cpqId");
    if (db.run("UPDATE questions SET answer = ?, picture = ? WHERE ciId = ? AND tiId = ? AND cpqId = ?",
               values + QVariantList{cpqId}) == 0)
        return refusal("题目不存在");
    return QJsonObject{{"cpqId", cpqId}};
}

Reply saveAnswers(Database& db, const Call& call)
{
    const QJsonDocument list = QJsonDocument::fromJson(call.text("coursePeroidAnswersList").toUtf8());
    if (!list.isArray())
        return refusal("答题记录格式错误");
    for (const QJsonValue& value : list.array()) {
        const Call answer{call.name, value.toObject()};
        db.run("INSERT OR REPLACE INTO question_answers VALUES (?, ?, ?, ?, ?)",
               {answer.number("cpqId"), answer.number("uiId"), answer.text("uiName"), answer.text("answer"),
                answer.number("isRight")});
    }
    return {};
}

} // namespace

void installQuestions(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("questions", [&db] { db.script(schema); });
    backend.on("qbs", "question.saveOrUpdate", [&db](const Call& call) { return saveQuestion(db, call); });
    backend.on("qbs", "question.batchSaveAnswer", [&db](const Call& call) { return saveAnswers(db, call); });
}

} // namespace devserver
