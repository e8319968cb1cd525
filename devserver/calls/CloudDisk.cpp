/*
 * Keeps files and folders as rows of one table, split by "flag" into personal disks and libraries,
 * and nested through nfrParentId. Listing a folder turns the stored path into what a client can
 * fetch: a full address for a plain file, or the name of the first page for a converted document.
 * When the listing is asked for from a classroom, the page images are also put where the classroom
 * relay looks for them. New entries come from uploads, through the call or through addResource,
 * which other code can use too.
 */
#include "devserver/calls/CloudDisk.h"

#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Uploads.h"
#include "devserver/relays/RelayServer.h"
#include "devserver/seed/Files.h"
#include "devserver/seed/Seed.h"

#include <QFileInfo>

namespace devserver {
namespace {

// The numbers are stored in the column "flag" and compared with the "flag" that calls send, so
// they must not change.
enum Tree { OwnFiles = 1, Library = 2 };

void setUp(Database& db)
{
    // "path" is the file on the upload host; for a converted document it is the name its pages begin with.
    db.script(R"(
        CREATE TABLE resources (
            nfrId INTEGER PRIMARY KEY,
            flag INTEGER NOT NULL,
            uiId INTEGER NOT NULL,
            nfrParentId INTEGER NOT NULL DEFAULT 0,
            nfrType INTEGER NOT NULL,
            nfrName TEXT NOT NULL,
            nfrSize INTEGER NOT NULL,
            path TEXT NOT NULL,
            fileNameCount INTEGER NOT NULL DEFAULT 0,
            createTime TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))))");

    // Parents are named by id: entry 2 lies in folder 1 and entry 8 in folder 7, while 0 is the
    // top. "pages" comes last with a default, so that only converted documents need to give it.
    const struct {
        int id;
        Tree tree;
        int parentId, type;
        const char* name;
        int sizeKb;
        const char* path;
        int pages = 0;
    } files[] = {
        {1, OwnFiles, 0, 1, "备课资料", 0, ""},
        {2, OwnFiles, 1, 5, "星空.png", 46, "/image/cover-space.png"},
        {3, OwnFiles, 0, 7, "课间铃声.mp3", 313, seed::sampleSound},
        {4, OwnFiles, 0, 8, "正弦曲线.mp4", 780, seed::sampleVideo},
        {5, OwnFiles, 0, 5, "图形与几何.png", 38, "/image/cover-maths.png"},
        {6, OwnFiles, 0, 2, "认识三角形.pptx", 1260, "triangles", 4},
        {7, Library, 0, 1, "科学素材", 0, ""},
        {8, Library, 7, 5, "化学实验.png", 41, "/image/cover-science.png"},
        {9, Library, 0, 5, "山水画.png", 52, "/image/cover-poetry.png"},
        {10, Library, 0, 4, "三角形讲义.pdf", 640, "triangles", 4},
    };
    // The ids are written explicitly because the parent ids above refer to them. Library entries
    // have an owner as well, since the library query finds its rows through the owner's
    // organisation.
    for (const auto& file : files) {
        db.run("INSERT INTO resources (nfrId, flag, uiId, nfrParentId, nfrType, nfrName, nfrSize, path, "
               "fileNameCount)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {file.id, int(file.tree), seed::teacher.uiId, file.parentId, file.type, file.name, file.sizeKb,
                file.path, file.pages});
    }
}

/// A classroom fetches the pages of a document from the file server, under its own room.
void providePages(Backend& backend, int roomId, const QJsonObject& document)
{
    // Pages count from 1: "triangles" with 4 pages gives triangles-1.png to triangles-4.png. A
    // plain file or folder has a count of 0 and skips the loop.
    for (int page = 1; page <= document["fileNameCount"].toInt(); ++page) {
        const QString name = QString("%1-%2.png").arg(document["path"].toString()).arg(page);
        seed::provideFile(name,
                          backend.relay<RelayServer>()->storedFile(roomId, document["uiId"].toInt(), name));
    }
}

Reply queryResourceList(Backend& backend, const Call& call)
{
    const bool isLibrary = call.number("flag") == Library;
    // A library belongs to an organisation, so it shows what all users with that niId own. Either
    // text has one placeholder, and the last bound value is picked by the same test, so the two
    // choices must stay in step.
    const QString whose = isLibrary ? "uiId IN (SELECT uiId FROM users WHERE niId = ?)" : "uiId = ?";
    // The comparison nfrType <> 1 yields 0 for type 1 and 1 for the rest, which puts the folders
    // first; within both groups the newest id leads.
    const QJsonArray found = backend.db.rows(
        "SELECT * FROM resources WHERE flag = ? AND nfrParentId = ? AND " + whose +
            " ORDER BY nfrType <> 1, nfrId DESC",
        {call.number("flag"), call.number("nfrParentId"), call.number(isLibrary ? "niId" : "uiId")});

    QJsonArray rows;
    for (const QJsonValue each : found) {
        QJsonObject row = each.toObject();
        // Must run before "path" is taken out of the row, because the page names are built from
        // it.
        if (call.number("ciId") > 0)
            providePages(backend, call.number("ciId"), row);
        // The stored path is removed from the reply and replaced by one of two fields. "triangles"
        // with 4 pages becomes startFileName "triangles-1.png"; "/image/cover-space.png" becomes
        // an nfrUrl under /uds/upload. A folder has an empty path and gets neither.
        const QString path = row.take("path").toString();
        if (row["fileNameCount"].toInt() > 0)
            row["startFileName"] = path + "-1.png";
        else if (!path.isEmpty())
            row["nfrUrl"] = "http://" + backend.addresses.http + "/uds/upload" + path;
        rows << row;
    }
    return QJsonObject{{"rows", rows}};
}

// Adds a new entry on each successful call; the id 0 from addResource stands for a missing upload.
Reply saveOrUpdate(Backend& backend, const Call& call)
{
    const int id = addResource(backend, call.number("uiId"), call.text("nfrName"), call.number("nfrType"),
                               call.text("nfrTempPath"));
    return id == 0 ? refusal("文件不存在") : Reply(QJsonObject{{"nfrId", id}});
}

} // namespace

int addResource(Backend& backend, int uiId, const QString& name, int type, const QString& uploadPath)
{
    const QFileInfo file(uploadFile(backend, uploadPath));
    // This also turns down a directory, not just a missing file.
    if (!file.isFile())
        return 0;
    // The size is kept in KB, rounded up: 1 byte gives 1, 1024 give 1 and 1025 give 2. The path is
    // stored as the upload host knows it, since the listing puts the host in front. Parent and
    // page count keep their default of 0.
    return backend.db.insert(
        "INSERT INTO resources (flag, uiId, nfrType, nfrName, nfrSize, path) VALUES (?, ?, ?, ?, ?, ?)",
        {int(OwnFiles), uiId, type, name, (file.size() + 1023) / 1024, uploadPath});
}

void installCloudDisk(Backend& backend)
{
    backend.db.setUpOnce("resources", [&] { setUp(backend.db); });
    backend.on("fms", "fileResource.queryResourceList",
               [&](const Call& call) { return queryResourceList(backend, call); });
    backend.on("fms", "fileResource.saveOrUpdate",
               [&](const Call& call) { return saveOrUpdate(backend, call); });
}

} // namespace devserver
