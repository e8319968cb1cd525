// The side list, the pages and the pop-ups. The two bars are in ClassroomForm_bars.cpp.

#include "classroom/ClassroomForm.h"

#include "classroom/ImageButton.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/LabelPixmap.h"
#include "foundation/widgets/Style.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QDialog>

namespace {

constexpr char windowStyle[] = "QDialog#ClassroomDialog { background: rgb(55, 56, 60); }";

constexpr char sideListStyle[] = R"(
    #WidgetMediaAll { background: rgb(29, 29, 31); }
    #SAreaMedia, #qt_scrollarea_viewport, #SAWContentsMedia { background: transparent; border: none; }
    #PButtonMediaUp { border-image: url(:/res/classroom/pull_up_enable.png); }
    #PButtonMediaDown { border-image: url(:/res/classroom/pull_down_enable.png); }
)";

constexpr char playerBarStyle[] = R"(
    #WidgetMPOperate { background: rgba(50, 50, 50, 100); }
    #LabelMPTime { color: white; font-size: 18px; background: transparent; }
    QSlider::groove:horizontal { height: 3px; }
    QSlider::sub-page:horizontal { background: rgb(32, 170, 231); }
    QSlider::add-page:horizontal { background: white; }
    QSlider::handle:horizontal {
        width: 20px; margin: -9px 0 -8px 0; border-image: url(:/res/ClassroomDialog/时间条颗粒.png);
    }
)";

// The colours are in the background picture; the swatches are frames over it.
constexpr char inkPopUpStyle[] = R"(
    #WidgetPen, #WidgetWords { border-image: url(:/res/ClassroomDialog/画笔_文字_背景.png); }
    QPushButton { background: transparent; border: none; color: rgb(162, 162, 162); }
    QPushButton[swatch="true"] { border: 1px solid rgb(111, 111, 111); }
    QPushButton:hover { border: 1px solid white; }
    QPushButton:checked { color: white; }
    QPushButton[swatch="true"]:checked { border: 1px solid rgb(0, 200, 255); }
)";

constexpr char cutPopUpStyle[] = R"(
    QPushButton { font: 12px "黑体"; color: #666666; background: #eaeaea; border: none; }
    QPushButton:hover { color: white; background: #2d9dff; }
    #PButtonCutNormal { border-top-left-radius: 4px; border-top-right-radius: 4px; }
    #PButtonCutHide { border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }
)";

constexpr char volumePopUpStyle[] = R"(
    #WidgetVolumeControl { border-image: url(:/res/classroom/VolumeControl.png); }
    QSlider { background: transparent; }
    QSlider::groove:vertical { width: 5px; }
    QSlider::handle:vertical { height: 11px; margin: 0 -3px; border-radius: 5px; background: #2d9dff; }
    QSlider::add-page:vertical { background: #2d9dff; }
    QSlider::sub-page:vertical { background: #b7b7b7; }
)";

QPushButton* placePopUpButton(QWidget* popUp, const QString& name, const QRect& geometry,
                              const QString& text = {})
{
    auto* button = place<QPushButton>(popUp, name, geometry, text);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

/// Three rows of four, numbered from 1 row by row.
std::array<QPushButton*, 12> placeSwatches(QWidget* popUp, const QString& stem)
{
    std::array<QPushButton*, 12> swatches;
    for (int i = 0; i < int(swatches.size()); ++i) {
        const QRect cell(9 + i % 4 * 25, 34 + i / 4 * 25, 22, 22);
        swatches[i] = placePopUpButton(popUp, stem + QString::number(i + 1), cell);
        swatches[i]->setCheckable(true);
        swatches[i]->setProperty("swatch", true);
    }
    return swatches;
}

struct SizeChoice {
    int x;
    const char* text;
    int pointSize;
};

std::array<QPushButton*, 4> placeSizes(QWidget* popUp, const QString& stem,
                                       const std::array<SizeChoice, 4>& choices)
{
    std::array<QPushButton*, 4> buttons;
    for (int i = 0; i < int(buttons.size()); ++i) {
        buttons[i] = placePopUpButton(popUp, stem + QString::number(i + 1), {choices[i].x, 5, 18, 18},
                                      choices[i].text);
        buttons[i]->setCheckable(true);
        buttons[i]->setFont(QFont("微软雅黑", choices[i].pointSize));
    }
    return buttons;
}

QWidget* placePopUp(QWidget* window, const char* name, const QRect& geometry, const char* styleSheet)
{
    auto* popUp = place<QWidget>(window, name, geometry);
    popUp->setStyleSheet(styleSheet);
    popUp->hide();
    return popUp;
}

} // namespace

void setAllVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

ClassroomForm::ClassroomForm(QDialog* window)
{
    window->setObjectName("ClassroomDialog");
    window->setWindowTitle("互动教室");
    window->setWindowIcon(QIcon(":/res/homepage/TovaPcClient.png"));
    window->setStyleSheet(windowStyle);

    buildSideList(window);
    buildPages(window);
    hbox(window, {WidgetMediaAll, SWidget});

    // What is built later floats above what was built before.
    buildFloatingLabels(window);
    buildTopBar(window);
    buildBottomBar(window);
    buildPopUps(window);
}

void ClassroomForm::buildSideList(QDialog* window)
{
    WidgetMediaAll = make<QWidget>(window, "WidgetMediaAll");
    WidgetMediaAll->setFixedWidth(sideListWidth);
    WidgetMediaAll->setStyleSheet(sideListStyle);
    WidgetMediaAll->hide();

    PButtonMediaUp = make<QPushButton>(WidgetMediaAll, "PButtonMediaUp");
    PButtonMediaDown = make<QPushButton>(WidgetMediaAll, "PButtonMediaDown");
    for (QPushButton* pager : {PButtonMediaUp, PButtonMediaDown}) {
        pager->setFixedHeight(30);
        pager->setFocusPolicy(Qt::NoFocus);
    }

    SAreaMedia = make<QScrollArea>(WidgetMediaAll, "SAreaMedia");
    SAreaMedia->setWidgetResizable(true);
    SAreaMedia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SAreaMedia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SAWContentsMedia = make<QWidget>(nullptr, "SAWContentsMedia");
    VLayoutMedia = vbox(SAWContentsMedia);
    SAreaMedia->setWidget(SAWContentsMedia);

    vbox(WidgetMediaAll, {PButtonMediaUp, SAreaMedia, PButtonMediaDown, stretch()});
}

void ClassroomForm::buildPages(QDialog* window)
{
    SWidget = make<QStackedWidget>(window, "SWidget");

    SWPageNone = make<QWidget>(SWidget, "SWPageNone");
    auto* waitingPicture = sized<QLabel>(SWPageNone, "label_3", {348, 156});
    waitingPicture->setStyleSheet(style::picture(":/res/ClassroomDialog/教室背景.png"));
    vbox(SWPageNone)->addWidget(waitingPicture, 0, Qt::AlignCenter);

    SWPageBlackboard = make<WidgetBlackboard>(SWidget, "SWPageBlackboard");
    SWPageTeaching = make<QWidget>(SWidget, "SWPageTeaching");
    buildMediaPage();

    for (QWidget* page :
         std::array<QWidget*, 4>{SWPageNone, SWPageBlackboard, SWPageTeaching, SWPageMediaPlay})
        SWidget->addWidget(page);
}

void ClassroomForm::buildMediaPage()
{
    SWPageMediaPlay = make<QWidget>(SWidget, "SWPageMediaPlay");
    LPMP = make<LabelPixmap>(SWPageMediaPlay, "LPMP");
    // The page decides the label's size; its picture must not.
    LPMP->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    vbox(SWPageMediaPlay)->addWidget(LPMP);

    WidgetMPOperate = make<QWidget>(LPMP, "WidgetMPOperate");
    WidgetMPOperate->setFixedHeight(70);
    WidgetMPOperate->setStyleSheet(playerBarStyle);
    vbox(LPMP)->addWidget(WidgetMPOperate, 0, Qt::AlignBottom);

    SliderMPProgress = make<QSlider>(WidgetMPOperate, "SliderMPProgress");
    SliderMPProgress->setOrientation(Qt::Horizontal);
    SliderMPProgress->setFixedHeight(40);
    SliderMPProgress->setRange(0, 100);
    SliderMPProgress->setPageStep(0);

    PButtonMPPlayPause =
        makeImageButton(WidgetMPOperate, "PButtonMPPlayPause", {24, 24},
                        {":/res/ClassroomDialog/播放.png", {}, ":/res/ClassroomDialog/暂停.png"});
    PButtonCloseShareVA = makeImageButton(WidgetMPOperate, "PButtonCloseShareVA", {20, 20},
                                          {":/res/ClassroomDialog/关闭音视频共享.png"});
    LabelMPTime = make<QLabel>(WidgetMPOperate, "LabelMPTime", "00:00:00/00:00:00");

    QHBoxLayout* controls =
        hbox(nullptr, {PButtonMPPlayPause, PButtonCloseShareVA, LabelMPTime, stretch()}, {20, 0, 20, 0}, 15);
    vbox(WidgetMPOperate, {SliderMPProgress, controls});
}

void ClassroomForm::buildFloatingLabels(QDialog* window)
{
    LabelLaser = place<QLabel>(window, "LabelLaser", {820, 110, 48, 48});
    LabelLaser->setStyleSheet(style::picture(":/res/WidgetBlackboard/激光笔.png"));
    LabelTrophyTip = place<QLabel>(window, "LabelTrophyTip", {580, 30, 303, 31});
    LabelTrophyTip->setStyleSheet(R"(QLabel { font: 32px "黑体"; color: white; background: none; })");
    for (QLabel* label : {LabelLaser, LabelTrophyTip})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    PButtonMediaHideShow =
        makeImageButton(window, "PButtonMediaHideShow", {20, 19}, {":/res/ClassroomDialog/左切.png"});
    PButtonMediaHideShow->setToolTip("左切");

    setAllVisible({LabelLaser, LabelTrophyTip, PButtonMediaHideShow}, false);
}

void ClassroomForm::buildPopUps(QDialog* window)
{
    WidgetPen = placePopUp(window, "WidgetPen", {420, 130, 123, 120}, inkPopUpStyle);
    PButtonPenWidth = placeSizes(WidgetPen, "PButtonPenWidth_",
                                 {{{10, "·", 14}, {34, "·", 19}, {59, "·", 24}, {84, "·", 29}}});
    PButtonPenColor = placeSwatches(WidgetPen, "PButtonPenColor_");

    WidgetWords = placePopUp(window, "WidgetWords", {570, 120, 123, 120}, inkPopUpStyle);
    PButtonWordsFont = placeSizes(WidgetWords, "PButtonWordsFont_",
                                  {{{10, "12", 11}, {35, "18", 11}, {60, "24", 11}, {85, "30", 11}}});
    PButtonWordsColor = placeSwatches(WidgetWords, "PButtonWordsColor_");

    WidgetCut = placePopUp(window, "WidgetCut", {420, 30, 140, 60}, cutPopUpStyle);
    const auto cutButton = [this](const char* name, int y, const QString& text, const QString& keys) {
        QPushButton* button = placePopUpButton(WidgetCut, name, {0, y, 140, 30}, text);
        button->setToolTip(QString("%1（%2）").arg(text, keys));
        button->setShortcut(keys);
        return button;
    };
    PButtonCutNormal = cutButton("PButtonCutNormal", 0, "截图", "Ctrl+Alt+X");
    PButtonCutHide = cutButton("PButtonCutHide", 30, "截图时隐藏教室界面", "Ctrl+Alt+C");

    WidgetVolumeControl = placePopUp(window, "WidgetVolumeControl", {760, 130, 36, 123}, volumePopUpStyle);
    verticalSlider = place<QSlider>(WidgetVolumeControl, "verticalSlider", {7, 11, 22, 96});
    verticalSlider->setRange(0, 100);
}
