#include "classroom/media/WidgetMediaForm.h"

#include "classroom/ImageButton.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/LabelPixmap.h"
#include "foundation/widgets/Style.h"

#include <QMovie>
#include <QPushButton>

namespace {

constexpr QSize iconSize{30, 30};
const char* const veil = "background-color: rgba(100, 100, 100, 100);";

QString picturePath(const QString& name)
{
    return ":/res/WidgetMedia/" + name;
}

QPushButton* makeCommand(QWidget* parent, const char* name, QSize size, const QString& picture,
                         const QString& toolTip)
{
    QPushButton* const button = makeImageButton(parent, name, size, {picturePath(picture)});
    button->setToolTip(toolTip);
    return button;
}

QPushButton* makeDeviceSwitch(QWidget* parent, const char* name, const QString& closed, const QString& open,
                              const QString& unusable)
{
    return makeImageButton(parent, name, iconSize,
                           {picturePath(closed), {}, picturePath(open), picturePath(unusable)});
}

} // namespace

WidgetMediaForm::WidgetMediaForm(QWidget* tile)
{
    if (tile->objectName().isEmpty())
        tile->setObjectName("WidgetMedia");
    tile->resize(424, 278);
    tile->setStyleSheet("QToolTip { border: 0px; color: rgb(0, 0, 0); background: white; font-size: 12px; }");

    LPixmapVideo = make<LabelPixmap>(tile, "LPixmapVideo");
    LPixmapVideo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the tile sizes the picture
    vbox(tile, {LPixmapVideo});

    WidgetTop = sized(LPixmapVideo, "WidgetTop", {0, 30});
    WidgetBottom = sized(LPixmapVideo, "WidgetBottom", {0, 38});
    WidgetTopHave = styled(make(LPixmapVideo, "WidgetTopHave"), style::rule("#WidgetTopHave", veil));
    buildLabels();
    buildButtons();
    for (QWidget* child : LPixmapVideo->findChildren<QWidget*>())
        child->hide();
}

void WidgetMediaForm::buildLabels()
{
    LabelName = sized<QLabel>(LPixmapVideo, "LabelName", {0, 30});
    LabelName->setFont(QFont("黑体", 11));
    LabelName->setStyleSheet(style::rule("QLabel", QString("color: white; padding: 0 4px;") + veil));
    LabelName->setMinimumWidth(1); // a long name is cut off before it pushes the marks out

    LabelHandUp = sized<QLabel>(LPixmapVideo, "LabelHandUp", iconSize);
    LabelHandUp->setScaledContents(true);
    LabelHandUp->setMovie(new QMovie(picturePath("申请发言中.gif"), {}, LabelHandUp));

    LabelTrophy = sized<QLabel>(LPixmapVideo, "LabelTrophy", iconSize);
    LabelTrophy->setStyleSheet(style::rule("QLabel", style::picture(picturePath("奖杯.png"))));
    LabelTrophyNumber = sized<QLabel>(LPixmapVideo, "LabelTrophyNumber", {0, 30}, "x0");
    LabelTrophyNumber->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelTrophyNumber->setStyleSheet("QLabel { color: rgb(255, 0, 0); }");
}

void WidgetMediaForm::buildButtons()
{
    QWidget* const parent = LPixmapVideo;
    PButtonCloseAllVideo =
        makeCommand(parent, "PButtonCloseAllVideo", {40, 30}, "小视频区全体下台.png", "全关摄像头");
    PButtonCloseAllAudio =
        makeCommand(parent, "PButtonCloseAllAudio", {40, 30}, "小视频区全体静音.png", "全关麦克风");
    PButtonCloseVideo = makeDeviceSwitch(parent, "PButtonCloseVideo", "摄像头关闭中.png", "摄像头打开中.png",
                                         "摄像头损坏.png");
    PButtonCloseAudio = makeDeviceSwitch(parent, "PButtonCloseAudio", "麦克风关闭中.png", "麦克风打开中.png",
                                         "麦克风损坏.png");
    PButtonAuthorize =
        makeImageButton(parent, "PButtonAuthorize", iconSize,
                        {picturePath("authorize_disable.png"), {}, picturePath("authorize.png")});
    PButtonTrophy = makeCommand(parent, "PButtonTrophy", iconSize, "奖励.png", "奖杯");
}

void WidgetMediaForm::layOutAsSideTile()
{
    hbox(WidgetTop, {LabelName, stretch(), LabelHandUp, hbox(nullptr, {LabelTrophy, LabelTrophyNumber})}, {},
         5);
    hbox(WidgetBottom,
         {PButtonCloseAllVideo, PButtonCloseAllAudio, PButtonCloseVideo, PButtonCloseAudio, PButtonAuthorize,
          PButtonTrophy, stretch()},
         {}, 10);
    vbox(LPixmapVideo, {WidgetTop, stretch(), WidgetBottom});
    LPixmapVideo->setStyleSheet(
        "#LPixmapVideo { background: black; border: 0px; border-bottom: 1px solid rgb(111, 111, 111); }");
    LPixmapVideo->parentWidget()->layout()->setContentsMargins(0, 0, 0, 20);
    WidgetTop->show();
    WidgetBottom->show();
}

void WidgetMediaForm::layOutAsBigTile(int position)
{
    hbox(WidgetTopHave,
         {LabelName, PButtonCloseAllVideo, PButtonCloseAllAudio, PButtonCloseVideo, PButtonCloseAudio,
          PButtonAuthorize, PButtonTrophy, LabelHandUp, hbox(nullptr, {LabelTrophy, LabelTrophyNumber})},
         {}, 20);
    const bool inRightColumn = position == 2 || position == 3;
    hbox(WidgetTop, {WidgetTopHave})->insertStretch(inRightColumn ? 0 : 1, 1);
    vbox(LPixmapVideo, {stretch(), WidgetTop});
    WidgetTopHave->show();
    WidgetTop->show();
}

void WidgetMediaForm::showHandUp(bool raised)
{
    LabelHandUp->setVisible(raised);
    // A running animation is decoded even while nobody sees it.
    if (raised)
        LabelHandUp->movie()->start();
    else
        LabelHandUp->movie()->stop();
}

void WidgetMediaForm::shadeButtonBar(bool shaded)
{
    const QString look = shaded ? "#WidgetBottom { background-color: rgba(0, 0, 0, 0.6); }" : "";
    if (WidgetBottom->styleSheet() != look)
        WidgetBottom->setStyleSheet(look);
}
