#include "clouddisk/CloudDiskResource.h"

#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"

#include <QJsonArray>

#include <tuple>

bool ResourceFolderKey::operator<(const ResourceFolderKey& other) const
{
    return std::tie(uiId, roomId, tree, folderId) <
           std::tie(other.uiId, other.roomId, other.tree, other.folderId);
}

void CloudDiskResource::refresh(const ResourceFolderKey& folder)
{
    const QJsonObject params{{"uiId", folder.uiId},
                             {"niId", session().niId},
                             {"ciId", folder.roomId},
                             {"flag", int(folder.tree)},
                             {"nfrParentId", folder.folderId}};
    callService(Service::Fms, "fileResource", "queryResourceList", params, this,
                [this, folder, request = ++m_requestCount](const QJsonObject& reply) {
                    store(folder, request, reply);
                });
}

std::optional<QVector<ResourceNode>> CloudDiskResource::children(const ResourceFolderKey& folder) const
{
    const auto listing = m_listings.find(folder);
    return listing == m_listings.end() ? std::nullopt : listing->second.children;
}

void CloudDiskResource::store(const ResourceFolderKey& folder, int request, const QJsonObject& reply)
{
    Listing& listing = m_listings[folder];
    if (request < listing.answeredRequest)
        return;
    listing.answeredRequest = request;
    if (const auto error = replyError(reply)) {
        emit signal_listFailed(folder, *error);
        return;
    }

    listing.children.emplace();
    for (const QJsonValue row : replyBody(reply).value("rows").toArray())
        listing.children->append(ResourceNode::fromRow(row.toObject()));
    emit signal_listed(folder);
}
