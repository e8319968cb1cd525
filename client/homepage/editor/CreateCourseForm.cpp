/*
 * Builds the page of the course editor: a left column of captioned rows, the poster with its tools
 * on the right, and the two closing buttons below. The rows get their height from inRow, while the
 * poster side mostly uses fixed pixels. One style sheet on the body dresses most widgets by type
 * or object name, so names given here are also its selectors. The order of creation counts too,
 * since it decides which widget lies on top and how Tab moves.
 */
#include "homepage/editor/CreateCourseForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/widgetImageCut.h"
#include "homepage/Looks.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace {

// The values are used as row indexes in inRow. A row put in between shifts all rows below it, but
// not the tips and buttons that have fixed heights.
enum Row {
    NameRow,
    NumberRow,
    TeacherCodeRow,
    StudentCodeRow,
    DatesRow,
    ClassroomRow,
    ModeRow,
    PriceRow,
    LivePriceRow
};

constexpr int captionLeft = 40;
// Captions run from captionLeft up to here, which makes them 116 - 40 = 76 wide.
constexpr int fieldLeft = 116;
constexpr int posterLeft = 450;

/// A place in one of the rows of the left column.
constexpr QRect inRow(Row row, int left, int width)
{
    // Rows are 46 apart and 24 high: NameRow starts at 33, ModeRow at 33 + 46 * 6 = 309, and
    // LivePriceRow at 401.
    return {left, 33 + 46 * row, width, 24};
}

// The order of the rules matters where selectors weigh the same: radio buttons first get size 14
// together with the labels, then 12 from the later rule. Rules with an object name win over those
// for a type, which is how the date fields differ from the other line edits.
QString pageStyle()
{
    using style::rule;
    const QString frame = "background:white;border:1px solid #e1e3e6;border-radius:2px;";
    return rule("#widgetbody", "background:white;") +
           rule("QLabel, QRadioButton", style::text(14, "#454545")) +
           rule("QLabel:disabled", "color:#9fa0a0;") +
           rule("QLineEdit, QDoubleSpinBox, QComboBox", style::font(12) + frame + "padding-left:8px;") +
           rule("QLineEdit:focus, QDoubleSpinBox:focus", "border-color:#2d9dff;") +
           rule("#LEditCourseNumber, #le_ClassroomType", "background:#eeeeee;color:#666666;") +
           rule("#widget_2, #widget_3", frame) +
           rule("#lineEditStartDate, #lineEditEndDate", style::fill("transparent") + "color:#333333;") +
           rule("QRadioButton", "font-size:12px;outline:none;") +
           rule("QRadioButton::indicator",
                "width:14px;height:14px;" + style::picture(":/res/homepage/unchecked.png")) +
           rule("QRadioButton::indicator:checked", style::picture(":/res/homepage/checked.png")) +
           rule("QListView", style::text(12, "#666666") + frame) + style::dropDown(24);
}

QLabel* addCaption(QWidget* body, const QString& name, Row row, const QString& text)
{
    return place<QLabel>(body, name, inRow(row, captionLeft, fieldLeft - captionLeft), text);
}

QLineEdit* addEdit(QWidget* body, const QString& name, const QRect& rect, const QString& hint, int maxLength)
{
    auto* edit = place<QLineEdit>(body, name, rect);
    setHint(edit, hint);
    edit->setMaxLength(maxLength);
    return edit;
}

// The validator lets only digits in and the length stops at 4, but fewer digits can still be
// entered. CourseDraft::firstFault refuses those when the draft is checked.
QLineEdit* addPassCodeEdit(QWidget* body, const QString& name, const QRect& rect)
{
    QLineEdit* edit = addEdit(body, name, rect, "输入口令4位数字", 4);
    // The edit is the validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9]+$"), edit));
    return edit;
}

// Radio buttons with the same parent exclude each other by default. Both pairs of this page sit on
// the same body, so without a group of its own, a choice about the student code would clear the
// one about the price. The first button of a pair is the preset.
void groupRadios(QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(first->parent());
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
}

// Draws one field out of two widgets: the frame carries the border, and the edit and the button
// lie inside it, placed relative to the frame.
CreateCourseForm::DateField addDateField(QWidget* body, const QString& frameName, const QString& editName,
                                         const QString& buttonName, int left)
{
    QWidget* frame = place(body, frameName, inRow(DatesRow, left, 126));
    auto* edit = place<QLineEdit>(frame, editName, {0, 0, 100, 24});
    // The date cannot be typed, only shown.
    edit->setEnabled(false);

    // At 5 from the top and 14 high, the button is centred in the frame's 24 pixels.
    auto* button = place<QPushButton>(frame, buttonName, {105, 5, 14, 14});
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    const QString lit = ":/res/homepage/calendar_enable.png";
    button->setStyleSheet(style::pictureButton(":/res/homepage/calendar_disable.png", lit, lit));
    return {edit, button};
}

// Prices range from 0, the default minimum, to 100000. The two decimals match those that
// CourseDraft::saveParams writes.
QDoubleSpinBox* addPriceBox(QWidget* body, const QString& name, Row row)
{
    auto* box = place<QDoubleSpinBox>(body, name, inRow(row, fieldLeft, 126));
    box->setDecimals(2);
    box->setMaximum(100000);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

/// A question mark that shows a picture with a tip while it is checked.
void addHelp(QWidget* body, const QString& buttonName, const QPoint& at, const QString& tipName,
             const QRect& tipRect, const QString& tipPicture)
{
    auto* button = place<QPushButton>(body, buttonName, {at, QSize(21, 21)});
    button->setCheckable(true);
    button->setStyleSheet(style::helpButton());

    // The tip is a sibling of the widgets that it covers, and a widget created later lies on top.
    // So addHelp has to be called after those widgets have been made.
    auto* tip = styled(place<QLabel>(body, tipName, tipRect), style::picture(tipPicture));
    tip->hide();
    // toggled carries the checked state, which setVisible takes as it is: one click shows the tip,
    // the next hides it.
    QObject::connect(button, &QPushButton::toggled, tip, &QWidget::setVisible);
}

} // namespace

CreateCourseForm::CreateCourseForm(QWidget* page)
{
    // Set on the body, the style sheet also applies to everything created inside it, including
    // widgets added by the builders later.
    QWidget* body = styled(place(page, "widgetbody", {0, 0, 940, 524}), pageStyle());
    // Tab follows the order of creation unless told otherwise, so swapping these calls changes the
    // way through the fields.
    buildNameAndCodes(body);
    buildSchedule(body);
    buildPrices(body);
    buildPoster(body);

    // The buttons span 360 to 580, whose middle, 470, is that of the 940 wide body.
    PButtonCancel = place<QPushButton>(body, "PButtonCancel", {360, 464, 90, 30}, "取消");
    PButtonCancel->setStyleSheet(style::filledButton("#666666", 14));
    PButtonOk = place<QPushButton>(body, "PButtonOk", {490, 464, 90, 30}, "确定");
    PButtonOk->setStyleSheet(style::primaryButton(14));
}

void CreateCourseForm::buildNameAndCodes(QWidget* body)
{
    addCaption(body, "label_2", NameRow, "课程名称:");
    // The limit of 40 is the one that the hint promises.
    LEditCName = addEdit(body, "LEditCName", inRow(NameRow, fieldLeft, 286), "输入40字以内的课程名称", 40);

    // Disabling the caption turns it grey through the QLabel:disabled rule, to match its field,
    // which takes no input.
    addCaption(body, "label_11", NumberRow, "课程号:")->setEnabled(false);
    LEditCourseNumber =
        addEdit(body, "LEditCourseNumber", inRow(NumberRow, fieldLeft, 126), "字母+4位数字", 40);
    LEditCourseNumber->setEnabled(false);

    addCaption(body, "label_8", TeacherCodeRow, "老师口令:");
    LEditTiPassword = addPassCodeEdit(body, "LEditTiPassword", inRow(TeacherCodeRow, fieldLeft, 126));

    radioStudentNoCode =
        place<QRadioButton>(body, "radioStudentNoCode", inRow(StudentCodeRow, fieldLeft, 80), "学生免密");
    radioStudentCode =
        place<QRadioButton>(body, "radioStudentCode", inRow(StudentCodeRow, 196, 80), "学生口令");
    groupRadios(radioStudentNoCode, radioStudentCode);
    // Starts where the second radio button ends: 196 + 80 = 276.
    LEditStudentCode = addPassCodeEdit(body, "LEditStudentCode", inRow(StudentCodeRow, 276, 126));
}

void CreateCourseForm::buildSchedule(QWidget* body)
{
    addCaption(body, "label_3", DatesRow, "课程计划:");
    startDate = addDateField(body, "widget_2", "lineEditStartDate", "pushButtonStartDate", fieldLeft);
    place<QLabel>(body, "label_5", inRow(DatesRow, 252, 20), "至");
    endDate = addDateField(body, "widget_3", "lineEditEndDate", "pushButtonEndDate", 276);

    addCaption(body, "label_9", ClassroomRow, "选择教室:");
    // Two ways to show the classroom share one place: a list to choose from and a disabled line
    // that only displays. The list is added first and is therefore the one seen at the start.
    stackedWidget = place<QStackedWidget>(body, "stackedWidget", inRow(ClassroomRow, fieldLeft, 171));
    cb_ClassroomType = make<QComboBox>(body, "cb_ClassroomType");
    // The combo box takes ownership of the view, whose look comes from the QListView rule in
    // pageStyle.
    cb_ClassroomType->setView(new QListView);
    le_ClassroomType = make<QLineEdit>(body, "le_ClassroomType");
    le_ClassroomType->setEnabled(false);
    stackedWidget->addWidget(cb_ClassroomType);
    stackedWidget->addWidget(le_ClassroomType);
}

void CreateCourseForm::buildPrices(QWidget* body)
{
    radioButtonForFree =
        place<QRadioButton>(body, "radioButtonForFree", inRow(ModeRow, fieldLeft, 60), "免费");
    radioButtonForMoney = place<QRadioButton>(body, "radioButtonForMoney", inRow(ModeRow, 196, 50), "付费");
    groupRadios(radioButtonForFree, radioButtonForMoney);

    // Ends at 276 + 160 = 436, short of the poster column at 450.
    pbSponsoredLinks =
        place<QPushButton>(body, "pbSponsoredLinks", inRow(ModeRow, 276, 160), "去网校进行推广和管理  >>");
    pbSponsoredLinks->setStyleSheet(style::fill("transparent") + style::text(12, "#2d9dff") +
                                    "text-align:left;outline:none;");
    pbSponsoredLinks->setCursor(Qt::PointingHandCursor);

    DSBoxCPrice = addPriceBox(body, "DSBoxCPrice", PriceRow);
    DSBoxAPrice = addPriceBox(body, "DSBoxAPrice", LivePriceRow);
    // Gathers all that belongs to a paid course, so that it can be handled as one. The captions
    // and units made inside the list have no member of their own; a new widget for paid courses
    // belongs in here as well.
    paidModeWidgets = {pbSponsoredLinks,
                       addCaption(body, "label_4", PriceRow, "价    格：  "),
                       DSBoxCPrice,
                       place<QLabel>(body, "label_6", inRow(PriceRow, 252, 50), "元"),
                       addCaption(body, "label_10", LivePriceRow, "直播价格："),
                       DSBoxAPrice,
                       place<QLabel>(body, "label_7", inRow(LivePriceRow, 252, 50), "元/人")};

    // The button follows ModeRow, 2 pixels below its top, at 311. The tip has a fixed place from
    // 252 to 310, just above it and over the classroom row, so it has to be moved by hand if the
    // rows change.
    addHelp(body, "pushButtonHelpMoney", {245, inRow(ModeRow, 0, 0).top() + 2}, "labelForOnlineSchool",
            {225, 252, 220, 58}, ":/res/revise/onlineschool_tips.png");
}

void CreateCourseForm::buildPoster(QWidget* body)
{
    PButtonUploadPoster =
        place<QPushButton>(body, "PButtonUploadPoster", inRow(NameRow, posterLeft, 76), "上传海报");
    PButtonUploadPoster->setStyleSheet(style::primaryButton(12));

    pushButtonDown = place<QPushButton>(body, "pushButtonDown", {848, 35, 21, 21});
    pushButtonDown->setStyleSheet(style::pictureButton(":/res/revise/narrow.png"));
    pushButtonAdd = place<QPushButton>(body, "pushButtonAdd", {879, 35, 21, 21});
    pushButtonAdd->setStyleSheet(style::pictureButton(":/res/revise/zoom.png"));
    for (QPushButton* button : {pushButtonDown, pushButtonAdd})
        button->setAutoRepeat(true); // a step is only one per cent

    WidgetPC = place<widgetImageCut>(body, "WidgetPC", {posterLeft, 69, 450, 270});
    // A child of WidgetPC that covers it completely. rect() starts at 0, 0 as a child's position
    // requires; geometry() would shift the label by the poster's own offset.
    labelDefaultPoster = place<QLabel>(WidgetPC, "labelDefaultPoster", WidgetPC->rect());
    labelDefaultPoster->setStyleSheet(style::picture(":/res/revise/defaultWallPage.png"));

    // The tip reaches from 54 to 112 and overlaps the poster, which starts at 69. It is created
    // after WidgetPC so that it lies in front.
    addHelp(body, "pushButtonHelpWallpaper", {533, 35}, "labelForWallpaper", {513, 54, 220, 58},
            ":/res/revise/wallpaper_tips.png");
}
