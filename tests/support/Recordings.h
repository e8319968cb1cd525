// Finds what the development server's recorder has filed.
#pragma once

#include "devserver/DevServer.h"
#include "devserver/core/Uploads.h"

/// The file of the video in the user's cloud disk whose name starts like that; empty when there is none.
inline QString recordingFile(devserver::DevServer& server, int userId, const QString& nameStart)
{
    const QJsonObject resource =
        server.db().row("SELECT path FROM resources WHERE uiId = ? AND nfrType = 9 AND instr(nfrName, ?) = 1",
                        {userId, nameStart});
    return devserver::uploadFile(server.backend(), resource["path"].toString());
}
