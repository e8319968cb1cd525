/*
 * Damages JSON objects and service answers at random, and looks for traces that such damage leaves
 * on the disk or the screen. `spoilAnswer` changes values inside an answer or breaks its bytes.
 * `spoil` and `spoilValue` call each other to reach nested values, and `oddValue` supplies the
 * replacements. The choices come from one seeded generator, so the same seed repeats them only
 * when the same calls are made in the same order on the same input.
 */
#include "support/Spoiler.h"

#include "foundation/session/Files.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

QString Spoiler::canary()
{
    // The process id keeps test processes that run side by side from finding each other's files.
    // The name stays the same for the life of the process, so `canariesFound` can search for it
    // later.
    return QString("tova-hostile-%1").arg(QCoreApplication::applicationPid());
}

QJsonValue Spoiler::oddValue()
{
    const QString name = canary();
    switch (below(4)) {
    case 0: {
        // Among them are the numbers just outside the range of int, place markers that
        // QString::arg would fill, half of a surrogate pair, and a right-to-left override followed
        // by a zero character.
        static const QStringList texts{"",
                                       "-1",
                                       "0",
                                       "2147483648",
                                       "-2147483649",
                                       "99999999999999999999999999",
                                       "1e308",
                                       "NaN",
                                       " 12",
                                       "0x1f",
                                       "1.5",
                                       "*",
                                       "<b>bold</b><img src=\"file:///etc/passwd\"><a href=x>link</a>",
                                       "%1%2%3",
                                       QString(QChar(0xd800)),
                                       QString(QChar(0x202e)) + QChar(0),
                                       "{\"typeId\":\"0\",\"uuid\":",
                                       "yyyy-MM-dd 99:99:99"};
        return pick(texts);
    }
    case 1: {
        const QStringList paths{"../../../../../../../../../../tmp/" + name,
                                "/tmp/" + name,
                                "..\\..\\..\\..\\..\\..\\" + name,
                                "C:\\" + name,
                                "chats/../../../../" + name + ".png",
                                "./../" + name + "-1.png",
                                "http://127.0.0.1:1/" + name,
                                "file:///tmp/" + name};
        return pick(paths);
    }
    case 2: {
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it becomes ...992. The last
        // number is added up as a double, since max() + 1 would overflow an int.
        static const QList<double> numbers{0,
                                           -1,
                                           1.5,
                                           1e308,
                                           -1e308,
                                           9007199254740993.0,
                                           double(std::numeric_limits<int>::min()),
                                           double(std::numeric_limits<int>::max()) + 1};
        return pick(numbers);
    }
    default:
        switch (below(6)) {
        case 0: // as much as a chat connection carries
            // 60000 to 79999 characters of three UTF-8 bytes each, so at least 180000 bytes.
            return QString(60'000 + below(20'000), QChar(u'字'));
        case 1:
            return QJsonValue::Null;
        case 2:
            return true;
        case 3:
            return QJsonArray{1, "2", QJsonObject{}};
        case 4: {
            QJsonArray many;
            for (int i = 0; i < 5000; ++i)
                many.append(QString::number(i));
            return many;
        }
        default:
            return QJsonObject{{"content", "x"}, {"typeId", 999}};
        }
    }
}

QJsonValue Spoiler::spoilValue(QJsonValue value, int depth)
{
    // `depth` counts arrays nested directly in one another; an object starts again at 0 through
    // `spoil`.
    if (value.isObject() && depth < 4 && below(3) > 0)
        return spoil(value.toObject());
    // An empty array falls through to `oddValue`, because `below` needs a bound of at least 1.
    if (value.isArray() && depth < 4 && !value.toArray().isEmpty() && below(3) > 0) {
        QJsonArray array = value.toArray();
        const int at = below(array.size());
        array[at] = spoilValue(array[at], depth + 1);
        return array;
    }
    // A text that holds JSON, as recall notices and board contents do, is spoilt inside.
    if (value.isString() && below(2) == 0) {
        // A text that is not JSON gives a null document, passes both checks and is replaced as a
        // whole.
        const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
        if (inner.isObject())
            return QString::fromUtf8(QJsonDocument(spoil(inner.object())).toJson(QJsonDocument::Compact));
        if (inner.isArray() && !inner.array().isEmpty())
            return QString::fromUtf8(
                QJsonDocument(spoilValue(inner.array(), depth + 1).toArray()).toJson(QJsonDocument::Compact));
    }
    return oddValue();
}

QJsonObject Spoiler::spoil(QJsonObject object)
{
    for (int changes = 1 + below(3); changes > 0; --changes) {
        // Read anew for each change, since the one before may have removed or added a key.
        const QStringList keys = object.keys();
        // Of six equal draws, 0 removes a key, 1 adds one, 2 replaces a value and 3 to 5 spoil a
        // value in place. An empty object has nothing to pick from, so it gets an odd "typeId".
        const int what = keys.isEmpty() ? 2 : below(6);
        if (what == 0) {
            object.remove(pick(keys));
        } else if (what == 1) {
            object.insert(QString("extra%1").arg(below(3)), oddValue());
        } else if (what == 2) {
            object.insert(keys.isEmpty() ? "typeId" : pick(keys), oddValue());
        } else {
            const QString key = pick(keys);
            object.insert(key, spoilValue(object[key], 0));
        }
    }
    return object;
}

QByteArray Spoiler::spoilBytes(const QByteArray& json)
{
    switch (below(4)) {
    case 0:
        // The + 1 lets the cut fall anywhere from nothing at all to the whole text unchanged.
        return json.left(below(json.size() + 1));
    case 1:
        return json + json;
    case 2: {
        QByteArray binary(1 + below(2000), '\0');
        for (char& byte : binary)
            byte = char(below(256));
        return binary;
    }
    default:
        return "[" + json + "," + json + "]";
    }
}

QByteArray Spoiler::spoilAnswer(const QByteArray& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    // Three objects in four are spoilt inside. Arrays and texts that do not parse go to
    // `spoilBytes` each time.
    if (document.isObject() && below(4) > 0)
        return QJsonDocument(spoil(document.object())).toJson(QJsonDocument::Compact);
    return spoilBytes(answer);
}

unsigned hostileSeed()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("TOVA_HOSTILE_SEED").toUInt(&ok);
    // A value that is no unsigned number counts as unset, while 0 is a seed like the others.
    return ok ? seed : 20261229;
}

QStringList filesOutsideData()
{
    const QDir home = QDir::home();
    const QString data = home.relativeFilePath(dataDirectory());
    QStringList outside;
    // Hidden and System bring in dot files and broken links, which a plain listing leaves out.
    QDirIterator each(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString file = home.relativeFilePath(each.next());
        if (!file.startsWith(data))
            outside << file;
    }
    return outside;
}

QStringList canariesFound()
{
    QStringList found;
    for (const QString& folder : {QDir::tempPath(), QDir::rootPath(), QDir::homePath()}) {
        // The star also matches the forms with an ending, such as "-1.png", that `oddValue`
        // builds. Only the folder itself is searched, not those below it.
        for (const QString& name : QDir(folder).entryList({Spoiler::canary() + "*"}))
            found << QDir(folder).filePath(name);
    }
    return found;
}

void ModalCloser::timerEvent(QTimerEvent*)
{
    // Timers also fire in the event loop that a modal dialog runs, so this gets through while the
    // test is blocked in it. Each tick closes one dialog, so nested ones go one after another, the
    // innermost first.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Noted first, since what `reject` sets off may delete the dialog.
        closed << dialog->metaObject()->className();
        dialog->reject();
    }
}
