// One file or folder of a cloud disk, as the file service lists it.
#pragma once

#include <QString>

class QJsonObject;

enum ResourceType : int {
    ResourceFolder = 1,
    ResourcePresentation = 2,
    ResourceDocument = 3,
    ResourcePdf = 4,
    ResourcePicture = 5,
    ResourceAudio = 7,
    ResourceVideo = 8,
    ResourceRecording = 9,
};

struct ResourceNode {
    /// The pages of a converted document, which lie on the file server as "<name>-<page>.png".
    struct Conversion {
        int uploaderId = 0;
        QString startFileName;
        int pageCount = 0;
    };

    int id = 0;
    int type = 0; ///< a ResourceType, or one that the client has no use for
    QString name;
    int sizeKb = 0;
    QString createTime;
    QString url; ///< http or https; empty when the file has no such address
    Conversion conversion;

    /// What could not be used safely is left empty.
    static ResourceNode fromRow(const QJsonObject& row);

    bool isFolder() const { return type == ResourceFolder; }
    bool isDocument() const { return type >= ResourcePresentation && type <= ResourcePdf; }
    bool isPlayable() const { return type >= ResourceAudio && type <= ResourceRecording; }

    /// Whether a classroom with that filter, a list of types such as "1,7,8,9", can show this file.
    bool isShareable(const QString& typeFilter) const;
    QString sizeText() const;

    bool operator==(const ResourceNode& other) const;
};
