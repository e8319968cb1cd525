// What the client has learned from the service since it started and keeps for other windows: the user's
// courses, the sensitive words and a cache of user pictures. Never destroyed; GUI thread only.
#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>

class QJsonObject;

struct CourseMember {
    int userId = 0;
    int type = 3; ///< 0 teacher, 1 and 2 the further join types, 3 anyone else
};

struct CourseInfo {
    QString ciName;
    QString ciCoverImg;
    int tiId = 0;
    QString nickName; ///< the teacher's
    bool membersLoaded = false;
    QList<CourseMember> members;
};

struct UserDetail {
    QString name;
};

class DataCenter : public QObject
{
    Q_OBJECT

public:
    static DataCenter* instance();

    /// Fetches the sensitive words. A failure is silent and leaves the known ones in force.
    void getKeywordsInfo();
    bool isTextAllowed(const QString& text) const;
    QString maskSensitiveWords(QString text) const;

    /// A course that is already known keeps its first record.
    void addCourse(int ciId, const QString& ciName, const QString& ciCoverImg, int tiId,
                   const QString& nickName);
    /// Null for an unknown course; valid until the next course is added.
    const CourseInfo* courseInfo(int ciId) const;
    QString courseName(int ciId) const;
    int memberType(int ciId, int userId) const;

    void setTeachCourseIds(const QList<int>& ids) { teachIds = ids; }
    const QList<int>& teachCourseIds() const { return teachIds; }
    void setJoinType4CourseIds(const QList<int>& ids) { joinType4Ids = ids; }

    /// Null when the store holds no details of that user.
    const QString* userName(int uiId) const;
    /// Does not create the store.
    static void clearFriendIds();

    void cacheImage(const QString& key, const QPixmap& pixmap) { pictures.insert(key, pixmap); }
    QPixmap cachedImage(const QString& key) const { return pictures.value(key); }
    bool hasCachedImage(const QString& key) const { return pictures.contains(key); }

public slots:
    void slot_getKeywordsInfo_reply_finished(const QJsonObject& obj, void* = nullptr);

private:
    DataCenter() = default;

    QMap<int, UserDetail> users;
    QMap<int, CourseInfo> courses;
    QHash<QString, QPixmap> pictures;
    QList<int> teachIds;
    QList<int> joinType4Ids;
    QList<int> friendIds;
    QSet<QString> sensitiveWords;
};
