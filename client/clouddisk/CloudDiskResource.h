// The registry of what the file service has listed, shared by the homepage's cloud disk and the classroom's.
// Reached as Singleton<CloudDiskResource>; GUI thread only.
#pragma once

#include "clouddisk/ResourceNode.h"
#include "foundation/session/Singleton.h"

#include <QObject>
#include <QVector>

#include <map>
#include <optional>

/// The values are the listing call's "flag".
enum class ResourceTree { Own = 1, Library = 2 };

/// A folder as one user sees it from one place.
struct ResourceFolderKey {
    int uiId = 0;
    int roomId = 0; ///< the classroom that documents would be shared into, or 0
    ResourceTree tree = ResourceTree::Own;
    int folderId = 0; ///< 0 is the top of the tree

    bool operator<(const ResourceFolderKey& other) const;
    bool operator==(const ResourceFolderKey& other) const { return !(*this < other) && !(other < *this); }
};

class CloudDiskResource : public QObject
{
    Q_OBJECT

public:
    /// Asks the service for the folder's content. Only the newest answer for a folder counts.
    void refresh(const ResourceFolderKey& folder);
    /// What the folder held when it was last listed; nothing before that.
    std::optional<QVector<ResourceNode>> children(const ResourceFolderKey& folder) const;

signals:
    void signal_listed(const ResourceFolderKey& folder);
    void signal_listFailed(const ResourceFolderKey& folder, const QString& error);

protected:
    explicit CloudDiskResource(QObject* parent) : QObject(parent) {}

private:
    struct Listing {
        std::optional<QVector<ResourceNode>> children;
        int answeredRequest = 0;
    };

    void store(const ResourceFolderKey& folder, int request, const QJsonObject& reply);

    std::map<ResourceFolderKey, Listing> m_listings;
    int m_requestCount = 0;
};
