// The remembered logins and hot keys, kept as compressed XML in "config.data" of the data directory.
// Reached as Singleton<ConfigureManage>; GUI thread only.
#pragma once

#include "foundation/session/Singleton.h"

#include <QDomDocument>
#include <QObject>

struct LoginUserRecord {
    QString Username;
    QString Password; ///< clear in memory, protected in the file
    bool RememberPassword = false;
    bool AutoLogin = false;
};

struct LoginPhoneRecord {
    QString PhoneNumber; ///< the course number
    QString veryfiNo;    ///< its pass code
    QString alias;       ///< the name shown in the classroom
    QString strTicketId;
    QString strClassId;
    QString strUserIdentity; ///< the AccountRole in decimal
};

struct HotKeyRecord {
    QString sendMsg;       ///< sends a chat message
    QString hotKeyCancel;  ///< undoes on the board
    QString hotKeyDel;     ///< clears the board
    QString checkConflict; ///< "true" or "false"
};

class ConfigureManage : public QObject
{
    Q_OBJECT

public:
    /// Reads the file; a missing one gives the default document. After a damaged one the result is false and
    /// every list is empty; the next change sets that file aside as "config.data.damaged".
    bool load();
    void save();

    /// Oldest login first.
    QList<LoginUserRecord> userRecords() const;
    QList<LoginPhoneRecord> phoneRecords() const;
    /// The position of the latest login in userRecords(); 0 when there is none.
    int lastLoginPosition() const;
    /// The record of that name, or an empty one with that name.
    LoginUserRecord userRecord(const QString& username) const;

    void saveOrUpdateUserRecord(const QString& username, const QString& password, bool rememberPassword,
                                bool autoLogin, bool save);
    /// Also stores the session's ticket and role.
    void saveOrUpdatePhoneRecord(const QString& phoneNumber, const QString& verifyNo, const QString& alias,
                                 bool save);
    void removeUserRecord(const QString& username, bool save);
    void removePhoneRecord(const QString& phoneNumber, const QString& verifyNo, const QString& alias,
                           bool save);

    /// None or one.
    QList<HotKeyRecord> readHotKeyRecords() const;
    void writeHotKeyRecord(const QString& sendMsg, const QString& hotKeyCancel, const QString& hotKeyDel,
                           const QString& checkConflict);

protected:
    explicit ConfigureManage(QObject* parent) : QObject(parent) {}

private:
    using Fields = QList<std::pair<QString, QString>>;

    QDomElement container(const QString& name) const;
    QDomElement containerToChange(const QString& name);
    QDomElement findOrAddLogin(const QString& kind, const Fields& key);
    void removeLogin(const QString& kind, const Fields& key, bool save);
    void setFields(QDomElement entry, const Fields& fields);

    QDomDocument document;
};

inline ConfigureManage& configuration()
{
    return Singleton<ConfigureManage>::instance();
}
