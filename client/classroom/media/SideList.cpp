/*
 * Chooses which cameras fill the side list's tiles. Both the refresh and the page turn feed
 * candidates, in order of preference, to a Selection that refuses unsuitable ones, so the order of
 * the calls decides the result. The remaining functions work out whether paging is needed, how
 * many tiles fit, and when the panel opens or closes.
 */
#include "classroom/media/SideList.h"

#include <algorithm>

namespace {

constexpr int lowestSideTile = 150;

/// A side list in the making. It starts with the pinned cameras and takes further ones while it has room.
class Selection
{
public:
    Selection(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned)
        : m_room(room), m_shown(shown)
    {
        // Pinned cameras are added first, so they take their tiles before others can fill the
        // list.
        for (const QString& key : pinned.cameraKeys())
            add(key);
    }

    void add(const QString& key)
    {
        // A key must belong to an open camera that is not in the big area. Repeats and keys beyond
        // the tile count are ignored, so callers may offer a camera twice.
        const bool qualifies = m_room.SListVideoHave.contains(key) && !m_shown.big.contains(key);
        if (qualifies && m_keys.size() < m_shown.sideTileCount && !m_keys.contains(key))
            m_keys.append(key);
    }

    void addIfUnseen(const QString& key)
    {
        if (!m_shown.side.contains(key))
            add(key);
    }

    QStringList keys() const { return m_keys; }

private:
    const RoomMedia& m_room;
    const ShownMedia& m_shown;
    QStringList m_keys;
};

/// Where in the room's order the present page ends, seen in the direction of paging.
int pageMark(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned, PageDirection direction)
{
    QList<int> positions;
    for (const QString& key : shown.side) {
        // Pinned cameras are skipped because they return on each page and would distort where it
        // begins or ends.
        if (!pinned.contains(Medium::fromKey(key).userId))
            positions.append(room.SListVideoHave.indexOf(key));
    }
    if (positions.isEmpty())
        return 0;
    std::sort(positions.begin(), positions.end());
    return direction == PageDirection::Down ? positions.last() : positions.first();
}

} // namespace

QStringList chooseSideList(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned)
{
    Selection selection(room, shown, pinned);
    // Present tiles keep their order, and a user's second camera is offered right behind the
    // first.
    for (const QString& key : shown.side) {
        const int userId = Medium::fromKey(key).userId;
        selection.add(mediaKey(userId, MediaType::Camera1));
        selection.add(mediaKey(userId, MediaType::Camera2));
    }
    for (const QString& key : room.SListVideoHave)
        selection.addIfUnseen(key);
    return selection.keys();
}

QStringList turnSideListPage(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned,
                             PageDirection direction)
{
    // The mark is -1 when a tile's camera has gone, so the cameras are read with value(), never with at().
    const QStringList& cameras = room.SListVideoHave;
    const int mark = pageMark(room, shown, pinned, direction);

    Selection selection(room, shown, pinned);
    // Take cameras P, A, B, C, D, E with P pinned and three tiles showing P, A, B. Down has mark 2
    // and gives P, C, D. From there the mark is 4, and the next page is P, E, A: the second loop
    // wraps round to fill free tiles.
    if (direction == PageDirection::Down) {
        for (int i = mark + 1; i < cameras.size(); ++i)
            selection.addIfUnseen(cameras.value(i));
        for (int i = 0; i <= mark; ++i)
            selection.add(cameras.value(i));
    } else {
        // Up from P, A, B has mark 1. Nothing unseen lies before it, so the second loop runs from
        // the end and gives P, E, D.
        for (int i = mark - 1; i >= 0; --i)
            selection.addIfUnseen(cameras.value(i));
        for (int i = cameras.size() - 1; i >= mark; --i)
            selection.add(cameras.value(i));
    }
    return selection.keys();
}

bool needsPaging(const RoomMedia& room, const ShownMedia& shown)
{
    return shown.side.size() == shown.sideTileCount &&
           shown.side.size() + shown.big.size() < room.SListVideoHave.size();
}

SideTileLayout sideTileLayout(int availableHeight)
{
    // A height of 500 gives 3 tiles of 166 each. Rounding the count down keeps tiles at 150 or
    // more; below 150 the count is 0, and returning early avoids dividing by it.
    const int count = availableHeight / lowestSideTile;
    if (count <= 0)
        return {};
    return {count, availableHeight / count};
}

SidePanelState::Change SidePanelState::update(int tilesInUse)
{
    const bool wasEmpty = m_LeftMediaCount == 0;
    // The count is recorded even while the panel is under manual control, so a later update still
    // compares with the latest number. Open is reported only when the count leaves 0.
    m_LeftMediaCount = tilesInUse;
    if (m_IfMediaShowByHand)
        return Change::None;
    if (tilesInUse == 0)
        return Change::Close;
    return wasEmpty ? Change::Open : Change::None;
}
