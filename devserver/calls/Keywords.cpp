// The sensitive words that names must not contain and that chat texts are masked with.
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

namespace devserver {

void installKeywords(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("keywords", [&db] {
        db.script("CREATE TABLE keywords (skId INTEGER PRIMARY KEY, skContent TEXT NOT NULL)");
        for (const char* word : seed::sensitiveWords)
            db.run("INSERT INTO keywords (skContent) VALUES (?)", {word});
    });

    backend.on("aas", "keywords.queryList", [&db](const Call&) {
        return QJsonObject{{"rows", db.rows("SELECT skId, skContent FROM keywords")}};
    });
}

} // namespace devserver
