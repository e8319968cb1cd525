// The rules of the video tiles. In the tables the teacher is user 1 and the own user is user 2.
#include "classroom/media/SideList.h"
#include "classroom/media/VideoMode.h"
#include "support/Wait.h"

namespace {

// The first number is the teacher and the second the own user. For a teacher both are 1, and that
// user's cameras must still be listed only once.
constexpr PinnedUsers asStudent{1, 2};
constexpr PinnedUsers asTeacher{1, 1};

/// Keys with spaces between them; "-" is an empty tile.
QStringList keys(const QString& text)
{
    // The dashes are replaced after the split. Done earlier, the empty tiles would be skipped:
    // "1,1 - - -" has to give four entries, three of them empty.
    return text.split(' ', Qt::SkipEmptyParts).replaceInStrings("-", "");
}

RoomMedia roomWith(const QString& cameras)
{
    // The list is filled directly and not through addCamera, so it keeps the order written in the
    // table.
    RoomMedia room;
    room.SListVideoHave = keys(cameras);
    return room;
}

} // namespace

// The teacher's cameras come first, then the own ones, then the others as they arrive. A second
// camera (type 8) goes right behind its first, but a first camera arriving after its second goes
// to the end, as in "5,8 6,1 5,1". A key that arrives twice is kept once.
TEST(RoomMedia, OrdersCamerasWhateverOrderTheyArriveIn)
{
    const struct {
        const char* arriving;
        const char* order;
    } cases[] = {
        {"5,1 2,8 2,1 1,8 1,1", "1,1 1,8 2,1 2,8 5,1"},
        {"1,1 5,1 2,8 1,8 2,1", "1,1 1,8 2,1 2,8 5,1"},
        {"5,1 6,1 5,8", "5,1 5,8 6,1"},
        {"5,8 6,1 5,1", "5,8 6,1 5,1"},
        {"5,1 6,1 5,1", "5,1 6,1"},
    };
    for (const auto& c : cases) {
        RoomMedia room;
        for (const Medium camera : mediaFromKeys(keys(c.arriving)))
            room.addCamera(camera, asStudent);
        EXPECT_EQ(room.SListVideoHave.join(' '), c.order) << c.arriving;
    }
}

// With three tiles, the pinned users come first, then those already shown, and free tiles are
// filled from the room's list. When 6,1 closes in "1,1 6,1 7,1", 7,1 moves up and 5,1 fills the
// last tile. A user's second camera joins the first even if it pushes out another: 5,8 takes the
// place of 6,1.
TEST(SideList, PinsKeepsAndFills)
{
    const struct {
        const char* why;
        const char *have, *side, *big;
        PinnedUsers viewer;
        const char* chosen;
    } cases[] = {
        {"pinned first", "5,1 2,1 6,1 1,1", "", "", asStudent, "1,1 2,1 5,1"},
        {"the teacher is pinned once", "1,1 1,8", "1,1 1,8", "", asTeacher, "1,1 1,8"},
        {"the page stays", "1,1 5,1 6,1 7,1 8,1", "1,1 7,1 8,1", "", asTeacher, "1,1 7,1 8,1"},
        {"a second camera joins its first", "1,1 5,1 5,8 6,1", "1,1 5,1 6,1", "", asTeacher, "1,1 5,1 5,8"},
        {"a closed camera makes room", "1,1 5,1 7,1", "1,1 6,1 7,1", "", asTeacher, "1,1 7,1 5,1"},
        {"big videos are left out", "1,1 2,1 5,1 6,1", "", "1,1 5,1", asStudent, "2,1 6,1"},
        {"more pinned than tiles", "1,1 1,8 2,1 2,8 5,1", "5,1", "", asStudent, "1,1 1,8 2,1"},
    };
    for (const auto& c : cases) {
        const ShownMedia shown{keys(c.side), keys(c.big), 3};
        EXPECT_EQ(chooseSideList(roomWith(c.have), shown, c.viewer).join(' '), c.chosen) << c.why;
    }
}

// The pinned teacher keeps a tile on every page and the other two turn. Down goes on behind the
// last one shown and wraps: after 5 and 6 come 7 and 3. Up walks backwards, so from 5 it gives 4
// and then 3. Videos in the big area are skipped. If the shown camera has gone, Down starts at the
// front and Up at the back.
TEST(SideList, PagesAroundTheRoom)
{
    const char* const crowd = "1,1 3,1 4,1 5,1 6,1 7,1";
    const struct {
        const char *have, *side, *big;
        PageDirection direction;
        const char* page;
    } cases[] = {
        {crowd, "1,1 3,1 4,1", "", PageDirection::Down, "1,1 5,1 6,1"},
        {crowd, "1,1 5,1 6,1", "", PageDirection::Down, "1,1 7,1 3,1"},
        {crowd, "1,1 3,1 4,1", "5,1", PageDirection::Down, "1,1 6,1 7,1"},
        {crowd, "1,1 5,1 6,1", "", PageDirection::Up, "1,1 4,1 3,1"},
        {crowd, "1,1 3,1 4,1", "", PageDirection::Up, "1,1 7,1 6,1"},
        {crowd, "1,1 9,1", "", PageDirection::Down, "1,1 3,1 4,1"}, // a tile whose camera has gone
        {crowd, "1,1 9,1", "", PageDirection::Up, "1,1 7,1 6,1"},
        {"", "", "", PageDirection::Down, ""},
        {"", "9,1", "", PageDirection::Up, ""},
    };
    for (const auto& c : cases) {
        const ShownMedia shown{keys(c.side), keys(c.big), 3};
        EXPECT_EQ(turnSideListPage(roomWith(c.have), shown, asTeacher, c.direction).join(' '), c.page)
            << c.side;
    }
}

TEST(SideList, FitsTilesOfAtLeast150Pixels)
{
    // 1020 / 150 gives 6 whole tiles, which share the height: 1020 / 6 = 170. With less than 150
    // pixels, or a negative height, there is no tile to divide by.
    EXPECT_EQ(sideTileLayout(1020).count, 6);
    EXPECT_EQ(sideTileLayout(1020).tileHeight, 170);
    EXPECT_EQ(sideTileLayout(149).count, 0);
    EXPECT_EQ(sideTileLayout(-300).count, 0);
}

TEST(SideList, PanelFollowsItsFirstAndLastCameraUnlessOpenedByHand)
{
    using Change = SidePanelState::Change;
    // Only the steps from none to some and back move the panel; a second camera changes nothing.
    // Once opened by hand, it stays open when the last camera goes.
    SidePanelState panel;
    EXPECT_EQ(panel.update(1), Change::Open);
    EXPECT_EQ(panel.update(2), Change::None);
    EXPECT_EQ(panel.update(0), Change::Close);
    EXPECT_EQ(panel.update(1), Change::Open);
    panel.m_IfMediaShowByHand = true;
    EXPECT_EQ(panel.update(0), Change::None);
}

TEST(BigArea, ArrangesItsTiles)
{
    using Rects = QVector<QRect>;
    // The odd size shows the rounding: the halves are 400 and 300, and a pixel is left over at the
    // right and at the bottom. Of three tiles the first keeps the full height on the left; a
    // fourth takes the lower left quarter.
    const QSize page(801, 601);
    EXPECT_EQ(bigTileRects(page, 1), (Rects{{0, 0, 801, 601}}));
    EXPECT_EQ(bigTileRects(page, 3), (Rects{{0, 0, 400, 601}, {400, 0, 400, 300}, {400, 300, 400, 300}}));
    EXPECT_EQ(bigTileRects(page, 4).mid(2), (Rects{{400, 300, 400, 300}, {0, 300, 400, 300}}));
}

// While a tile is free, the dragged video goes behind the others whatever the target is. Three
// tiles without the teacher's first camera leave the fourth for 1,1 alone, and even 1,8 is
// refused. When all four are in use the video replaces its target, unless that is the teacher's.
TEST(BigArea, KeepsAPlaceForTheTeacher)
{
    const struct {
        const char* tiles;
        int target;
        const char *dragged, *mode;
    } cases[] = {
        {"- - - -", 0, "5,1", "5,1"},
        {"1,1 - - -", 0, "5,1", "1,1 5,1"},
        {"1,1 3,1 4,1 -", 0, "5,1", "1,1 3,1 4,1 5,1"},
        {"1,1 3,1 4,1 6,1", 2, "5,1", "1,1 3,1 5,1 6,1"},
        {"1,1 3,1 4,1 6,1", 0, "5,1", "refused"},
        {"3,1 4,1 6,1 -", 1, "1,8", "refused"},
        {"3,1 4,1 6,1 -", 1, "1,1", "3,1 4,1 6,1 1,1"},
    };
    for (const auto& c : cases) {
        // An empty result stands for a refused drop, which differs from a valid list of tiles.
        const auto mode = dropIntoBigArea(keys(c.tiles), c.target, c.dragged, "1,1");
        EXPECT_EQ(mode ? mode->join(' ') : "refused", c.mode) << c.tiles;
    }
}
