/*
 * Turns a JSON row of the file service into a checked ResourceNode and answers what can be done
 * with it. Values that fail a check keep their defaults, and the queries read those defaults as
 * "not available". Equality covers all fields, so a list can tell whether a refresh changed
 * anything.
 */
#include "clouddisk/ResourceNode.h"

#include "foundation/gates/SafePath.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"

#include <tuple>

namespace {

constexpr int maxPageCount = 9999;
constexpr int maxNameLength = 255;

// The tuple holds references, so it must not outlive the node. A new field has to be added here,
// or a change in it goes unnoticed by ResourceList::setNodes().
auto fieldsOf(const ResourceNode& node)
{
    return std::tie(node.id, node.type, node.name, node.sizeKb, node.createTime, node.url,
                    node.conversion.uploaderId, node.conversion.startFileName, node.conversion.pageCount);
}

} // namespace

ResourceNode ResourceNode::fromRow(const QJsonObject& row)
{
    ResourceNode node;
    node.id = jsonInt(row["nfrId"]);
    node.type = jsonInt(row["nfrType"]);
    node.name = jsonText(row["nfrName"]).left(maxNameLength).simplified();
    node.sizeKb = qMax(0, jsonInt(row["nfrSize"]));
    // Keeps the first 16 characters, which cuts the seconds off a longer time.
    node.createTime = jsonText(row["createTime"]).left(int(qstrlen("yyyy-MM-dd hh:mm")));
    if (const QString url = jsonText(row["nfrUrl"]); isHttpUrl(url))
        node.url = url;

    const Conversion pages{jsonInt(row["uiId"]), jsonText(row["startFileName"]),
                           jsonInt(row["fileNameCount"])};
    // Name and page count are taken together or not at all, so a positive pageCount implies a
    // usable startFileName.
    if (isSafeFileName(pages.startFileName) && pages.pageCount > 0 && pages.pageCount <= maxPageCount)
        node.conversion = pages;
    return node;
}

bool ResourceNode::isShareable(const QString& typeFilter) const
{
    // Compares whole entries, so type 1 is not found in a filter such as "10,11".
    if (!typeFilter.split(',').contains(QString::number(type)))
        return false;
    if (isDocument())
        return conversion.pageCount > 0;
    return (type == ResourcePicture || isPlayable()) && !url.isEmpty();
}

QString ResourceNode::sizeText() const
{
    constexpr double kilo = 1024;
    if (isFolder())
        return "-";
    if (sizeKb < kilo)
        return QString("%1 KB").arg(sizeKb);
    // 1023 stays "1023 KB", 1536 becomes "1.5 MB", and 1048576 is the first size shown in GB.
    if (sizeKb < kilo * kilo)
        return QString("%1 MB").arg(sizeKb / kilo, 0, 'f', 1);
    return QString("%1 GB").arg(sizeKb / kilo / kilo, 0, 'f', 1);
}

bool ResourceNode::operator==(const ResourceNode& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}
