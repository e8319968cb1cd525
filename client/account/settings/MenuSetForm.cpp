/*
 * Builds the settings window: a title bar on top, and below it a column of page buttons beside a
 * stack of three pages. A button's id in its group is the index of its page, so the order of the
 * add...Page() calls in the constructor must match the order of the list in makeColumn(). The
 * hot-key page is laid out in numbered rows, with a caption on the left and a control on the
 * right. Apart from the switching of pages, no behaviour is connected here.
 */
#include "account/settings/MenuSetForm.h"

#include "BuildSettings.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"
#include "foundation/widgets/Style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Declarations without a selector, so they serve both as a label's whole style and as part of a
// rule.
QString captionStyle(int pixels = 14)
{
    return style::text(pixels, "#595757", "微软雅黑");
}

// Makes two rules, for "QPushButton" one of that name and one for "QPushButton:hover". The hover
// rule changes only the colour of the border, so its width stays and the text does not shift.
QString outlinedStyle(const QString& widgetClass)
{
    return style::rule(widgetClass,
                       captionStyle() + "background:white;border:1px solid #E3E3E3;outline:none;") +
           style::rule(widgetClass + ":hover", "border-color:#2D9DFF;");
}

QPushButton* addOutlinedButton(QWidget* page, const QString& name, const QRect& geometry, const QString& text)
{
    return styled(place<QPushButton>(page, name, geometry, text), outlinedStyle("QPushButton"));
}

// Places a line by its middle, so that texts of different lengths stay centred on one point. A
// centre of {234, 189} gives a label at (34, 179) of 400 by 20 pixels; a longer text would be cut
// off.
QLabel* addCentredLine(QWidget* page, const QString& name, const QPoint& centre, const QString& text,
                       const QString& look)
{
    const QRect line(centre - QPoint(200, 10), QSize(400, 20));
    auto* label = styled(place<QLabel>(page, name, line, text), look);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

/// Writes the caption of a row of the hot-key page, and returns the place of the row's control.
QRect addHotKeyRow(QWidget* page, int row, const QString& name, const QString& caption)
{
    // Rows are 52 pixels apart: row 0 starts at 4 and row 3 at 160, so the control of row 3 gets
    // {200, 160, 132, 26}.
    const int top = 4 + row * 52;
    styled(place<QLabel>(page, name, {100, top, 80, 26}, caption), captionStyle());
    return {200, top, 132, 26};
}

/// A box that is not editable cannot centre its text, so this one has a line edit that only shows it.
class CentredComboBox : public QComboBox
{
public:
    explicit CentredComboBox(QWidget* parent) : QComboBox(parent)
    {
        // With a list view of its own, the popup follows the QListView rules that addHotKeyPage()
        // sets, such as the item height.
        setView(new QListView(this));
        // lineEdit() is null until the box is editable, so this must precede the three calls
        // below.
        setEditable(true);
        lineEdit()->setReadOnly(true);
        lineEdit()->setAlignment(Qt::AlignCenter);
        // Presses on the text pass through to the box and reach mousePressEvent(); otherwise the
        // line edit would swallow them and only the arrow would open the list.
        lineEdit()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void addCentredItem(const QString& text, const QString& data)
    {
        addItem(text, data);
        // addItem() appends, so the new item is at count() - 1. This centres the text in the open
        // list; the alignment of the line edit does so in the closed box.
        setItemData(count() - 1, Qt::AlignCenter, Qt::TextAlignmentRole);
    }

protected:
    /// An editable box opens only by its arrow, so every press counts as one there.
    void mousePressEvent(QMouseEvent* event) override
    {
        // Moves the press into the arrow before the base class looks at it. In a box of 132 by 26
        // it lands at (124, 13), inside the drop-down area, which addHotKeyPage() makes 18 pixels
        // wide at the right edge. A narrower drop-down must still contain the point 8 pixels from
        // the edge.
        event->setLocalPos(QPointF(width() - 8, height() / 2));
        QComboBox::mousePressEvent(event);
    }
};

} // namespace

MenuSetForm::MenuSetForm(QWidget* window)
{
    window->setWindowTitle("设置");
    window->resize(569, 413);

    auto* top = sized(window, "widgetTop", {0, 30});
    top->setStyleSheet(style::rule("#widgetTop", style::titleBar("#333333", 4)));
    pushButtonClose = place<QPushButton>(top, "pushButtonClose", {533, 5, 20, 20}, "×");
    pushButtonClose->setStyleSheet(style::textButton(18, "#999999", "white"));

    auto* body = make(window, "widgetBody");
    body->setStyleSheet(
        "#widgetBody{background:#f5f5f5;border-bottom-left-radius:4px;border-bottom-right-radius:4px;}");
    // Must exist before the pages are added to it, and before makeColumn() connects the buttons to
    // it.
    stackedWidgetMenuSet = make<QStackedWidget>(body, "stackedWidgetMenuSet");
    addAccountPage();
    addHotKeyPage();
    addAboutPage();

    hbox(body, {makeColumn(body), {stackedWidgetMenuSet, 1}}, {0, 32, 0, 25});
    vbox(window, {top, {body, 1}});
}

// The stack numbers its pages in the order of these calls, starting at 0. A new page also needs an
// entry at the same position in makeColumn().
QWidget* MenuSetForm::addPage(const char* name)
{
    auto* page = make(stackedWidgetMenuSet, name);
    stackedWidgetMenuSet->addWidget(page);
    return page;
}

QWidget* MenuSetForm::makeColumn(QWidget* parent)
{
    auto* column = sized(parent, "widgetColumn", {101, 0});
    // Each button has a transparent right border of 2 pixels, and checking it only colours that
    // border. Without the transparent one, the text would move when a page is chosen.
    column->setStyleSheet(
        style::rule("#widgetColumn", "border-right:1px solid #E3E3E3;") +
        style::textButton(14, "#595757", "#2D9DFF") +
        style::rule("QAbstractButton", captionStyle() + "border-right:2px solid transparent;") +
        style::rule("QAbstractButton:checked", "color:#2D9DFF;border-right-color:#2D9DFF;"));

    const std::pair<const char*, const char*> pages[] = {
        {"pbAccountSet", "账号设置"}, {"pbHotKeySet", "快捷按键"}, {"pbAbout", "关于Tova"}};
    auto* group = new QButtonGroup(column);
    for (const auto& [name, text] : pages) {
        // The number of buttons already in the group serves as page index, as group id and for the
        // position: 0, 1 and 2 give tops of 0, 30 and 60. It must be read before the button is
        // added.
        const int page = group->buttons().size();
        auto* button = place<QPushButton>(column, name, {0, page * 30, 101, 18}, text);
        button->setCheckable(true);
        // Agrees with the stack, which shows the first page added to it until another is chosen.
        button->setChecked(page == 0);
        // A button group is exclusive by default, so checking one button unchecks the one before.
        group->addButton(button, page);
    }
    // idClicked comes from clicks and not from setChecked(), so code that changes the page through
    // the stack must check the matching button itself.
    QObject::connect(group, &QButtonGroup::idClicked, stackedWidgetMenuSet, &QStackedWidget::setCurrentIndex);
    return column;
}

void MenuSetForm::addAccountPage()
{
    QWidget* page = addPage("pageAccountSet");
    labelPhoto = place<CircleImageLabel>(page, "labelPhoto", {176, 59, 102, 102});
    le_Username = addCentredLine(page, "le_Username", {234, 189}, {}, captionStyle());
    pbLogOut = styled(place<QPushButton>(page, "pbLogOut", {184, 218, 90, 26}, "退出登录"),
                      style::primaryButton(14, 3));
}

void MenuSetForm::addHotKeyPage()
{
    QWidget* page = pageHotKeySet = addPage("pageHotKeySet");

    // Confirming is always Enter: this button only says so.
    addOutlinedButton(page, "pbHotKeyEnter", addHotKeyRow(page, 0, "label_4", "确认操作"), "Enter");

    // Kept under its own type here because addCentredItem() is not a member of QComboBox, which is
    // the type of cb_SendMsg.
    auto* sendKeys = place<CentredComboBox>(page, "cb_SendMsg", addHotKeyRow(page, 1, "label_6", "发送消息"));
    sendKeys->setStyleSheet(
        outlinedStyle("QComboBox") + style::rule("QComboBox", "padding-left:18px;") +
        style::rule("QComboBox::drop-down", "border:none;width:18px;") +
        style::rule("QComboBox::down-arrow",
                    "width:12px;height:12px;" + style::picture(":/res/login/账户下拉.png")) +
        style::rule("QListView", captionStyle() + "background:white;border:1px solid #E3E3E3;outline:none;") +
        style::rule("QListView::item", "height:26px;") +
        style::rule("QListView::item:selected", "color:white;background:#2D9DFF;"));
    // Text and data differ on purpose: Qt calls the main key Return, and Enter is the one on the
    // keypad. Code that looks for the stored key must search the data, not the text.
    sendKeys->addCentredItem("Ctrl+Enter", "Ctrl+Return");
    sendKeys->addCentredItem("Enter", "Return");
    cb_SendMsg = sendKeys;

    // Starts without text, as does pbHotKeyDel below; unlike the Enter button above, both are kept
    // in members so that their text can be filled in.
    pbHotKeyCancel =
        addOutlinedButton(page, "pbHotKeyCancel", addHotKeyRow(page, 2, "label_7", "撤销板书"), {});
    pbHotKeyDel = addOutlinedButton(page, "pbHotKeyDel", addHotKeyRow(page, 3, "label_8", "清空板书"), {});

    checkBox =
        place<QCheckBox>(page, "checkBox", addHotKeyRow(page, 4, "label_9", "检测热键"), "热键冲突提醒");
    checkBox->setStyleSheet(
        style::rule("QCheckBox", captionStyle() + "outline:none;") +
        style::rule("QCheckBox::indicator",
                    "width:20px;height:20px;" + style::picture(":/res/home_page/check.png")) +
        style::rule("QCheckBox::indicator:checked", style::picture(":/res/home_page/check_hover.png")));

    pbResetDefault = addOutlinedButton(page, "pbResetDefault", {180, 280, 110, 26}, "恢复默认设置");
}

// This page is placed by hand, with no rows. The text in its last line comes from the build
// settings.
void MenuSetForm::addAboutPage()
{
    QWidget* page = addPage("pageAbout");
    styled(place<QLabel>(page, "labelLogo", {120, 60, 206, 38}),
           style::picture(":/res/home_page/aboutus.png"));
    addCentredLine(page, "label_3", {217, 159}, "你喜欢的互动教学工具", captionStyle(16));
    pbForhelp = addOutlinedButton(page, "pbForhelp", {165, 207, 110, 26}, "寻求帮助");
    addCentredLine(page, "label_2", {228, 302}, build::makerName, style::text(14, "#666666", "微软雅黑"));
}
