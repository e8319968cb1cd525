/*
 * Keeps login and hot key records in one DOM document, which load() fills from the compressed file
 * and save() writes back. Reading methods look only at the document in memory and find nothing
 * when it is empty. Changing methods go through containerToChange(), which first makes sure that
 * there is a document, so a change never starts from nothing while a readable file exists. Changes
 * made with `save` false stay in memory until the next save() and are lost if load() runs before
 * it.
 */
#include "foundation/config/ConfigureManage.h"

#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "platform/DataProtection.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>

namespace {

// A container and its entries share one element name.
const char userLogins[] = "LoginRecordUserName";
const char phoneLogins[] = "LoginRecordPhone";
const char hotKeys[] = "RecordHotKey";

// Nothing creates a missing container later, and changes to a list without one are dropped. Each
// list therefore needs its element here.
const char defaultDocument[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    "<Configure><LoginRecordUserName/><LoginRecordPhone/><RecordHotKey/><ChatRecord/>"
    "</Configure>";
constexpr quint32 maxDocumentSize = 16 * 1024 * 1024;

QString filePath()
{
    return dataDirectory() + "config.data";
}

/// qUncompress() allocates whatever size the first four bytes claim.
QByteArray uncompress(const QByteArray& bytes)
{
    // The format is a four-byte size followed by the data, so anything shorter holds no document.
    // The empty result fails to parse in load() and counts as damage.
    if (bytes.size() <= 4 || qFromBigEndian<quint32>(bytes.constData()) > maxDocumentSize)
        return {};
    return qUncompress(bytes);
}

QString field(const QDomElement& entry, const QString& name)
{
    // A missing element reads as an empty string, so an absent flag such as "AutoLogin" compares
    // unequal to "1" and means off.
    return entry.firstChildElement(name).text();
}

QString now()
{
    // Year first and padded with zeros, so that comparing the texts also compares the times.
    // entriesByLoginTime() relies on this.
    return QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
}

/// Empty when the system cannot protect it: the password is then not remembered.
QString protect(const QString& password)
{
    // The protected bytes are binary; Base64 makes them text that XML can hold.
    return QByteArray::fromStdString(platform::protectForUser(password.toStdString()).value_or(""))
        .toBase64();
}

/// What does not unprotect is the clear password of an older file.
QString unprotect(const QString& stored)
{
    const auto clear = platform::unprotectForUser(QByteArray::fromBase64(stored.toLatin1()).toStdString());
    return clear ? QString::fromStdString(*clear) : stored;
}

QList<QDomElement> entriesByLoginTime(const QDomElement& container)
{
    QList<QDomElement> entries;
    for (auto entry = container.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // An entry without a login time is left out. lastLoginPosition() uses the same list as
        // userRecords(), so its positions stay in step.
        if (!entry.firstChildElement("LastLoginTime").isNull())
            entries << entry;
    }
    // Logins within the same second keep their order in the file.
    std::stable_sort(entries.begin(), entries.end(), [](const QDomElement& a, const QDomElement& b) {
        return field(a, "LastLoginTime") < field(b, "LastLoginTime");
    });
    return entries;
}

/// The first entry that has all values of `key`, or a null element. Nothing when the container is missing or
/// the search meets a damaged entry: such a list is left as it is.
std::optional<QDomElement> findEntry(const QDomElement& container,
                                     const QList<std::pair<QString, QString>>& key)
{
    if (container.isNull())
        return std::nullopt;
    for (auto entry = container.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // Only the first key field decides whether an entry is damaged. Entries behind a match are
        // not looked at.
        if (entry.firstChildElement(key.first().first).isNull())
            return std::nullopt;
        const auto matches = [&](const auto& wanted) { return field(entry, wanted.first) == wanted.second; };
        if (std::all_of(key.begin(), key.end(), matches))
            return entry;
    }
    // A null element means "not there, may be added", unlike the empty optional above, which
    // forbids a change.
    return QDomElement();
}

} // namespace

bool ConfigureManage::load()
{
    document.clear();
    QFile file(filePath());
    const QByteArray xml =
        file.open(QIODevice::ReadOnly) ? uncompress(file.read(maxDocumentSize)) : defaultDocument;
    // Well-formed XML with another root element is refused too. The document is then cleared, and
    // that empty state is what save() and containerToChange() test for.
    if (document.setContent(xml) && document.documentElement().tagName() == "Configure")
        return true;
    document.clear();
    return false;
}

void ConfigureManage::save()
{
    // After a failed load there is nothing to write, and returning here keeps the damaged file
    // from being overwritten.
    if (document.documentElement().isNull())
        return;
    QByteArray xml;
    QTextStream stream(&xml);
    // Must precede the save below, which takes the encoding of the XML declaration from the
    // stream.
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    // The stream buffers its output; without this the end of the document could be missing from
    // `xml`.
    stream.flush();
    // qCompress() puts the uncompressed size in front, which uncompress() checks when reading.
    saveFile(filePath(), qCompress(xml, 5));
}

QList<LoginUserRecord> ConfigureManage::userRecords() const
{
    QList<LoginUserRecord> records;
    for (const QDomElement& entry : entriesByLoginTime(container(userLogins))) {
        records.append({field(entry, "Username"), unprotect(field(entry, "Password")),
                        field(entry, "RememberPassword") == "1", field(entry, "AutoLogin") == "1"});
    }
    return records;
}

QList<LoginPhoneRecord> ConfigureManage::phoneRecords() const
{
    QList<LoginPhoneRecord> records;
    for (const QDomElement& entry : entriesByLoginTime(container(phoneLogins))) {
        records.append({field(entry, "PhoneNumber"), field(entry, "veryfiNo"), field(entry, "alias"),
                        field(entry, "strTicketId"), field(entry, "strClassId"),
                        field(entry, "strUserIdentity")});
    }
    return records;
}

int ConfigureManage::lastLoginPosition() const
{
    // The latest login sorts last: three entries give 2. No entries would give -1, raised to 0, so
    // 0 alone does not prove that a record exists.
    return std::max(0, entriesByLoginTime(container(userLogins)).size() - 1);
}

LoginUserRecord ConfigureManage::userRecord(const QString& username) const
{
    for (const LoginUserRecord& record : userRecords()) {
        if (record.Username == username)
            return record;
    }
    return {username};
}

void ConfigureManage::saveOrUpdateUserRecord(const QString& username, const QString& password,
                                             bool rememberPassword, bool autoLogin, bool save)
{
    // The element is a handle to the node in the document, so setting fields through it changes
    // the document itself.
    const QDomElement entry = findOrAddLogin(userLogins, {{"Username", username}});
    if (entry.isNull())
        return;
    setFields(entry, {{"Password", protect(password)},
                      {"RememberPassword", rememberPassword ? "1" : "0"},
                      {"AutoLogin", autoLogin ? "1" : "0"},
                      {"LastLoginTime", now()}});
    if (save)
        this->save();
}

void ConfigureManage::saveOrUpdatePhoneRecord(const QString& phoneNumber, const QString& verifyNo,
                                              const QString& alias, bool save)
{
    if (phoneNumber.isEmpty())
        return;
    // Number and pass code form the key together: the same number with another code gets an entry
    // of its own.
    const QDomElement entry =
        findOrAddLogin(phoneLogins, {{"PhoneNumber", phoneNumber}, {"veryfiNo", verifyNo}});
    if (entry.isNull())
        return;
    setFields(entry, {{"alias", alias},
                      {"strTicketId", session().ticketId},
                      {"strUserIdentity", QString::number(session().role)},
                      {"LastLoginTime", now()}});
    // Renewed only where the element already exists. An entry added above has none and reads back
    // with an empty strClassId.
    if (!entry.firstChildElement("strClassId").isNull())
        setFields(entry, {{"strClassId", phoneNumber}});
    if (save)
        this->save();
}

void ConfigureManage::removeUserRecord(const QString& username, bool save)
{
    if (!username.isEmpty())
        removeLogin(userLogins, {{"Username", username}}, save);
}

void ConfigureManage::removePhoneRecord(const QString& phoneNumber, const QString& verifyNo, const QString&,
                                        bool save)
{
    if (!phoneNumber.isEmpty())
        removeLogin(phoneLogins, {{"PhoneNumber", phoneNumber}, {"veryfiNo", verifyNo}}, save);
}

QList<HotKeyRecord> ConfigureManage::readHotKeyRecords() const
{
    const QDomElement entry = container(hotKeys).lastChildElement();
    // Also covers a missing container, since a null element has null children.
    if (entry.isNull())
        return {};
    return {{field(entry, "SendMsg"), field(entry, "HotKeyCancel"), field(entry, "HotKeyDel"),
             field(entry, "CheckConflict")}};
}

void ConfigureManage::writeHotKeyRecord(const QString& sendMsg, const QString& hotKeyCancel,
                                        const QString& hotKeyDel, const QString& checkConflict)
{
    // An empty key for sending leaves the stored record as it was.
    if (sendMsg.isEmpty())
        return;
    QDomElement list = containerToChange(hotKeys);
    if (list.isNull())
        return;
    QDomElement entry = list.firstChildElement();
    // Passes over entries without "SendMsg"; if none has it, a new entry is added.
    while (!entry.isNull() && entry.firstChildElement("SendMsg").isNull())
        entry = entry.nextSiblingElement();
    if (entry.isNull())
        entry = list.appendChild(document.createElement(hotKeys)).toElement();
    setFields(entry, {{"SendMsg", sendMsg},
                      {"HotKeyCancel", hotKeyCancel},
                      {"HotKeyDel", hotKeyDel},
                      {"CheckConflict", checkConflict}});
    save();
}

QDomElement ConfigureManage::container(const QString& name) const
{
    return document.documentElement().firstChildElement(name);
}

QDomElement ConfigureManage::containerToChange(const QString& name)
{
    // Also loads when nobody has called load() yet, so that existing logins are kept when the
    // first change is saved.
    if (document.documentElement().isNull() && !load()) {
        const QString aside = filePath() + ".damaged";
        // QFile::rename() does not replace an existing file, so one set aside earlier has to go
        // first.
        QFile::remove(aside);
        QFile::rename(filePath(), aside);
        document.setContent(QByteArray(defaultDocument));
    }
    return container(name);
}

QDomElement ConfigureManage::findOrAddLogin(const QString& kind, const Fields& key)
{
    QDomElement list = containerToChange(kind);
    auto entry = findEntry(list, key);
    // Adds only when the search went through the whole list without a match. With a missing
    // container or a damaged entry the result is a null element, and the callers then change and
    // save nothing.
    if (entry && entry->isNull()) {
        entry = list.appendChild(document.createElement(kind)).toElement();
        // The key has to be written at once: an entry without its first key field would make
        // findEntry() reject the list from then on.
        setFields(*entry, key);
    }
    return entry.value_or(QDomElement());
}

void ConfigureManage::removeLogin(const QString& kind, const Fields& key, bool save)
{
    QDomElement list = containerToChange(kind);
    const auto entry = findEntry(list, key);
    if (!entry)
        return;
    // For a login that was not found the element is null, and removeChild() then does nothing.
    list.removeChild(*entry);
    if (save)
        this->save();
}

// Taking the element by value is enough, as copies share the same node. Fields not named here keep
// their values.
void ConfigureManage::setFields(QDomElement entry, const Fields& fields)
{
    for (const auto& [name, text] : fields) {
        QDomElement element = document.createElement(name);
        element.appendChild(document.createTextNode(text));
        // Replacing the whole element drops its old text; appending a second one would go unread,
        // because field() takes the first of that name.
        const QDomElement old = entry.firstChildElement(name);
        if (old.isNull())
            entry.appendChild(element);
        else
            entry.replaceChild(element, old);
    }
}
