/*
 * Holds one store, made at the first instance() call. Callers and the keyword reply fill it, and
 * other code reads it through lookups. A lookup that finds nothing answers with null, an empty
 * value or a default and does not insert an entry.
 */
#include "foundation/session/DataCenter.h"

#include "foundation/net/Service.h"

#include <QJsonArray>

#include <algorithm>

namespace {

DataCenter* store = nullptr;

} // namespace

DataCenter* DataCenter::instance()
{
    if (!store)
        store = new DataCenter;
    return store;
}

void DataCenter::getKeywordsInfo()
{
    callService(Service::Aas, "keywords", "queryList", {{"flag", 2}, {"skStatus", 1}}, this,
                &DataCenter::slot_getKeywordsInfo_reply_finished);
}

void DataCenter::slot_getKeywordsInfo_reply_finished(const QJsonObject& obj, void*)
{
    if (replyError(obj))
        return;
    // The new list replaces the old one, so a word the service has withdrawn no longer counts.
    sensitiveWords.clear();
    for (const QJsonValue row : replyBody(obj).value("rows").toArray())
        sensitiveWords.insert(row["skContent"].toString());
    sensitiveWords.remove(QString()); // every text contains the empty word
}

bool DataCenter::isTextAllowed(const QString& text) const
{
    // A word counts anywhere in the text, but only in its exact case. With no words loaded, every
    // text is allowed.
    return std::none_of(sensitiveWords.begin(), sensitiveWords.end(),
                        [&](const QString& word) { return text.contains(word); });
}

QString DataCenter::maskSensitiveWords(QString text) const
{
    // One star for each character keeps the length: with the word "bad", "bad dog" becomes "***
    // dog".
    for (const QString& word : sensitiveWords)
        text.replace(word, QString(word.size(), '*'));
    return text;
}

void DataCenter::addCourse(int ciId, const QString& ciName, const QString& ciCoverImg, int tiId,
                           const QString& nickName)
{
    if (!courses.contains(ciId))
        courses.insert(ciId, {ciName, ciCoverImg, tiId, nickName});
}

const CourseInfo* DataCenter::courseInfo(int ciId) const
{
    const auto course = courses.find(ciId);
    return course == courses.end() ? nullptr : &*course;
}

QString DataCenter::courseName(int ciId) const
{
    return courses.value(ciId).ciName;
}

int DataCenter::memberType(int ciId, int userId) const
{
    // value() gives an empty course for an unknown id, so an unknown course, a list not yet filled
    // and a user who is not in it all end in the default type.
    for (const CourseMember& member : courses.value(ciId).members) {
        if (member.userId == userId)
            return member.type;
    }
    return CourseMember().type;
}

const QString* DataCenter::userName(int uiId) const
{
    const auto user = users.find(uiId);
    return user == users.end() ? nullptr : &user->name;
}

void DataCenter::clearFriendIds()
{
    if (store)
        store->friendIds.clear();
}
