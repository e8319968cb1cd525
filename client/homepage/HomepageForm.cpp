/*
 * Builds the widgets of the homepage window and lays them out by fixed rectangles: a left bar, a
 * top bar and a stack of pages, with a mask that can cover them. Two stacks run in parallel, the
 * pages and the bars inside the top bar, and showPage() keeps them on the same index. What a click
 * does is decided in HomepageDialog, which connects to the widgets made here.
 */
#include "homepage/HomepageForm.h"

#include "account/userInformationWidget.h"
#include "clouddisk/CloudDiskForm.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"
#include "homepage/courses/CourseWidget.h"
#include "homepage/editor/CreateCourseWidget.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The shadow takes 14 pixels on each side of the 1028x592 window, which leaves 1000x564.
constexpr QRect insideShadow(14, 14, 1000, 564);
// Right of the left bar (14 + 60 = 74) and below the top bar (14 + 40 = 54), which leaves 1000 -
// 60 = 940 by 564 - 40 = 524.
constexpr QRect belowTopBar(74, 54, 940, 524);
constexpr QRect overTopBar(74, 14, 940, 564);

// The page is made without a parent; addWidget() hands it to the stack, which then owns it.
template <class Page = QWidget>
Page* addPage(QStackedWidget* stack, const QString& name)
{
    auto* page = make<Page>(nullptr, name);
    stack->addWidget(page);
    return page;
}

} // namespace

HomepageForm::HomepageForm(QWidget* window)
{
    window->setObjectName("HomepageDialog");
    window->setWindowTitle("Tova");
    window->setWindowIcon(QIcon(":/res/homepage/TovaPcClient.png"));
    window->setFixedSize(1028, 592);

    QWidget* widgetSide = make(window, "widgetSide");
    widgetSide->setStyleSheet(style::rule("#widgetSide", style::picture(":/res/homepage/home_shadow.png")));
    vbox(window, {widgetSide});

    buildLeftBar(widgetSide);
    buildTopBar(widgetSide);
    buildPages(widgetSide);

    // Made last and as a child of the window, so it lies above what was built before; its
    // rectangle leaves the shadow uncovered.
    maskWidget = styled(place(window, "maskWidget", insideShadow), "background-color: rgba(0, 0, 0, 0.6);");
    maskWidget->hide();
}

void HomepageForm::showPage(QWidget* page)
{
    // The cloud disk page takes the top bar's 40 pixels as well. The minimise and close buttons
    // vanish with the bar, so this page asks to close through signal_closeRequested.
    const bool coversTopBar = page == pageCloudDisk;
    WidgetRightTop->setHidden(coversTopBar);
    stackedWidgetHomepage->setGeometry(coversTopBar ? overTopBar : belowTopBar);
    stackedWidgetHomepage->setCurrentWidget(page);
    // Bars and pages are matched by index alone: pageCourse is 1 in its stack, and so is the bar
    // with the search box.
    SWidgetLeft->setCurrentIndex(stackedWidgetHomepage->currentIndex());
}

void HomepageForm::showMask(bool shown)
{
    maskWidget->setVisible(shown);
}

void HomepageForm::buildLeftBar(QWidget* frame)
{
    QWidget* bar = place(frame, "WidgetLeft", {14, 14, 60, 564});
    bar->setStyleSheet(style::rule("#WidgetLeft", style::fill("#222222")));

    // The group is exclusive, so lighting one button puts out the one lit before.
    auto* group = new QButtonGroup(bar);
    const auto addButton = [&](const QString& name, const QRect& rect, const QString& tip,
                               const QString& look) {
        auto* button = styled(place<QPushButton>(bar, name, rect), look);
        button->setToolTip(tip);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button, group->buttons().size());
        return button;
    };
    const auto lit = [](const QString& off, const QString& on) { return style::pictureButton(off, on, on); };

    pushButtonHead = addButton("pushButtonHead", {13, 25, 32, 32}, "个人资料",
                               style::rule("QPushButton", style::fill("transparent") + "outline:none;"));
    // The head picture is made in the button's size; with the style's default icon size it could
    // be drawn smaller.
    pushButtonHead->setIconSize(pushButtonHead->size());
    PButtonCourse =
        addButton("PButtonCourse", {18, 135, 22, 19}, "课程",
                  lit(":/res/homepage/course_unchecked.png", ":/res/homepage/course_checked.png"));
    PButtonCloud =
        addButton("PButtonCloud", {17, 197, 25, 22}, "云盘",
                  lit(":/res/homepage/clouddisk_unchecked.png", ":/res/homepage/clouddisk_checked.png"));
    pbMenuSet = addButton("pbMenuSet", {20, 530, 18, 13}, "更多",
                          lit(":/res/home_page/menuSet.png", ":/res/home_page/menuSetHover.png"));
}

void HomepageForm::buildTopBar(QWidget* frame)
{
    WidgetRightTop = place(frame, "WidgetRightTop", {74, 14, 940, 40});
    WidgetRightTop->setStyleSheet(
        style::rule("#WidgetRightTop", "background:white;border-bottom:1px solid #dedede;"));

    PButtonMinimize = place<QPushButton>(WidgetRightTop, "PButtonMinimize", {892, 11, 15, 15}, "－");
    PButtonClose = place<QPushButton>(WidgetRightTop, "PButtonClose", {917, 12, 13, 13}, "×");
    for (QPushButton* button : {PButtonMinimize, PButtonClose})
        styleTitleButton(button, 16, "#666666");

    // One bar for each page of the stack, in the same order.
    SWidgetLeft = place<QStackedWidget>(WidgetRightTop, "SWidgetLeft", {0, 0, 881, 39});
    addPage(SWidgetLeft, "WRTSWLPagePersonalCenter");
    buildCourseBar(addPage(SWidgetLeft, "WRTSWLPageWCN"));
    buildCloudDiskBar(addPage(SWidgetLeft, "WRTSWLPageCloudDisk"));
    QWidget* editorBar = addPage(SWidgetLeft, "WRTSWLPageCR");
    styled(place<QLabel>(editorBar, "LabelCreateRevise", {40, 12, 70, 16}, "创建/修改"),
           style::text(12, "#333333"));
}

void HomepageForm::buildCourseBar(QWidget* bar)
{
    QWidget* box = place(bar, "WidgetFind", {208, 10, 220, 24});
    // The rule names the box by its id, so that the border stays off the field and the button
    // inside.
    box->setStyleSheet(style::rule("#WidgetFind", "border:1px solid #eaeaea;border-radius:3px;"));

    LEditFind = place<QLineEdit>(box, "LEditFind", {0, 0, 190, 24});
    setHint(LEditFind, "输入课程名称/课程号/老师姓名");
    LEditFind->setStyleSheet(
        style::rule("QLineEdit", style::fill("transparent") + style::font(12) + "margin-left:12px;"));

    PButtonFind = place<QPushButton>(box, "PButtonFind", {200, 4, 15, 15});
    PButtonFind->setCheckable(true);
    PButtonFind->setStyleSheet(style::pictureButton(":/res/homepage/find.png"));

    PButtonCreateCourse = place<QPushButton>(bar, "PButtonCreateCourse", {620, 10, 58, 24}, "创建");
    PButtonCreateCourse->setStyleSheet(style::primaryButton(12));
}

void HomepageForm::buildCloudDiskBar(QWidget* bar)
{
    QWidget* tabs = place(bar, "layoutWidget", {30, 4, 181, 41});
    // An unchecked tab has a white border of the same 2 pixels, so the text does not shift when
    // the blue one appears.
    tabs->setStyleSheet(style::rule("QPushButton", style::text(16, "#6f6f6f") +
                                                       "border:none;border-bottom:2px solid white;") +
                        style::rule("QPushButton:checked", "color:#2d9dff;border-bottom-color:#2d9dff;"));
    pbMyCloudDisk = make<QPushButton>(tabs, "pbMyCloudDisk", "云盘");
    pbResourceLibrary = make<QPushButton>(tabs, "pbResourceLibrary", "资源库");
    hbox(tabs, {pbMyCloudDisk, pbResourceLibrary}, {}, 43);
    for (QPushButton* tab : {pbMyCloudDisk, pbResourceLibrary}) {
        tab->setCheckable(true);
        tab->hide();
    }
    pbMyCloudDisk->setChecked(true);
}

void HomepageForm::buildPages(QWidget* frame)
{
    stackedWidgetHomepage = place<QStackedWidget>(frame, "stackedWidgetHomepage", belowTopBar);
    // The order must match that of the bars in buildTopBar(): user, course, cloud disk, editor. A
    // page inserted here needs its bar at the same place there.
    pageUser = addPage<userInformationWidget>(stackedWidgetHomepage, "pageUser");
    pageCourse = addPage<CourseWidget>(stackedWidgetHomepage, "pageCourse");
    pageCloudDisk = addPage<CloudDiskForm>(stackedWidgetHomepage, "pageCloudDisk");
    pageCreateCourse = addPage<CreateCourseWidget>(stackedWidgetHomepage, "pageCreateCourse");
}
