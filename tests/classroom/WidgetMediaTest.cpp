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
    tile.SetTrophyNumber(999);
    EXPECT_EQ(textOf(&tile, "LabelTrophyNumber"), "x999");
    tile.SetTrophyNumber(1000);
    EXPECT_EQ(textOf(&tile, "LabelTrophyNumber"), "x999+");
    EXPECT_TRUE(child(&tile, "LabelTrophy")->isVisibleTo(&tile));
    tile.SetTrophyNumber(0);
    EXPECT_FALSE(child(&tile, "LabelTrophy")->isVisibleTo(&tile));
}
