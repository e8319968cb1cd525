/*
 * Checks one media tile as a user meets it: which buttons a viewer's role brings up, what a click
 * reports, and which pixels are painted. The role comes from the global session, so tests that
 * depend on it call viewAs before they ask the tile to arrange its buttons. Child widgets are
 * found by object name, and results are read from visibility, tool tips, signals or a rendered
 * image.
 */
#include "classroom/media/WidgetMedia.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Ui.h"
#include "support/Wait.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr int teacher = 1;
constexpr int student = 2;

void viewAs(int userId)
{
    session().uiId = userId;
    session().roomTeacherId = teacher;
}

// Asks isVisibleTo rather than isVisible, so the tile itself need not be on screen. The names are
// sorted because children come in creation order, which the expected texts should not depend on.
QString visibleButtons(const WidgetMedia& tile)
{
    QStringList names;
    for (const QPushButton* button : tile.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&tile))
            names << button->objectName().remove("PButton");
    }
    names.sort();
    return names.join(' ');
}

} // namespace

TEST(WidgetMedia, ShowsTheButtonsOfTheViewersRole)
{
    const struct {
        int viewer;
        Medium medium;
        Scene scene;
        const char* buttons;
    } cases[] = {
        {teacher, {teacher, MediaType::Camera1}, Scene::Tutoring, "CloseAllAudio CloseAllVideo"},
        {teacher, {student, MediaType::Camera1}, Scene::Tutoring, "Authorize CloseAudio CloseVideo Trophy"},
        {teacher, {student, MediaType::Camera2}, Scene::Teaching, "CloseAudio CloseVideo Trophy"},
        {student, {teacher, MediaType::Share}, Scene::Teaching, ""},
        {student, {student, MediaType::Camera1}, Scene::Teaching, "CloseAudio"},
    };
    // One tile goes through the cases in turn, so a button left visible by the case before fails
    // the comparison too.
    WidgetMedia tile(false, 2);
    for (const auto& c : cases) {
        viewAs(c.viewer);
        tile.assign(c.medium, "名字");
        tile.SetOperateDisplayRight(c.scene);
        EXPECT_EQ(visibleButtons(tile), c.buttons);
    }
}

TEST(WidgetMedia, AClickAsksButChangesNothing)
{
    WidgetMedia tile(true, 0);
    tile.assign({student, MediaType::Camera1}, "学生");
    tile.SetAudioState(DeviceState::Open);
    tile.show();
    auto* const microphone = child<QPushButton>(&tile, "PButtonCloseAudio");
    const QSignalSpy asked(&tile, &WidgetMedia::signal_PButtonCloseAudio_clicked);

    // One click by each viewer has to give a single signal in total. It carries the tile's user
    // and false, the opposite of the open state, while the button stays checked after both clicks.
    for (const int viewer : {student, teacher}) {
        viewAs(viewer);
        tile.SetOperateDisplay(Scene::Tutoring);
        click(microphone);
        EXPECT_TRUE(microphone->isChecked());
    }
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), (QVariantList{student, false}));

    tile.SetAudioState(DeviceState::Unusable);
    EXPECT_FALSE(microphone->isEnabled());
    EXPECT_EQ(microphone->toolTip(), "麦克风异常");
}

TEST(WidgetMedia, CountsTrophiesUpTo999)
{
    WidgetMedia tile(true, 0);
    // 999 is the last number written in full; from 1000 on a plus sign stands for the rest, and
    // zero hides the trophy.
    tile.SetTrophyNumber(999);
    EXPECT_EQ(textOf(&tile, "LabelTrophyNumber"), "x999");
    tile.SetTrophyNumber(1000);
    EXPECT_EQ(textOf(&tile, "LabelTrophyNumber"), "x999+");
    EXPECT_TRUE(child(&tile, "LabelTrophy")->isVisibleTo(&tile));
    tile.SetTrophyNumber(0);
    EXPECT_FALSE(child(&tile, "LabelTrophy")->isVisibleTo(&tile));
}

TEST(WidgetMedia, PaintsTheLineUnderASideTilesPicture)
{
    WidgetMedia tile(true, 0);
    tile.resize(250, 177);
    tile.show();
    QPixmap picture(250, 157);
    picture.fill(Qt::red);
    tile.SetPixmap(picture);

    // What was on screen before the tile painted itself again, as where a closed window lay.
    QImage screen(tile.size(), QImage::Format_RGB32);
    // White differs from both colours expected below, so a pixel the tile leaves unpainted is
    // noticed.
    screen.fill(Qt::white);
    tile.render(&screen);

    // QRect::bottom() is top + height - 1, so a label 157 pixels high at the top of the tile ends
    // at row 156.
    const int line = child(&tile, "LPixmapVideo")->geometry().bottom();
    EXPECT_EQ(line, 156);
    // The samples take in both edges, 0 and 249 for a width of 250. The row above must still be
    // the red picture, so the line is one pixel high.
    for (const int x : {0, 120, 230, 249}) {
        EXPECT_EQ(screen.pixelColor(x, line).name(), "#6f6f6f") << "at x " << x;
        EXPECT_EQ(screen.pixelColor(x, line - 1).name(), "#ff0000") << "at x " << x;
    }
}
