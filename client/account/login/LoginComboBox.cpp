/*
 * Combines an editable box with a list whose rows are widgets, and keeps the hint in the edit text
 * itself. For that reason value() compares the text with the hint, and gaining or losing the focus
 * swaps the hint and an empty text. Rows are rebuilt as a whole by setRows and report a removal by
 * their index; the owner of the box decides what to do and sets the rows anew.
 */
#include "account/login/LoginComboBox.h"

#include "account/login/CActionContentWidget.h"
#include "foundation/widgets/Style.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int rowHeight = 28;
// Also decides in setRows whether the rows leave room for a scroll bar: 10 rows do not, 11 do.
constexpr int visibleRows = 10;

QString boxStyle(const QString& arrow)
{
    // "combobox-popup:0" gives the popup the form of a plain list, in which the limit of visible
    // rows is kept.
    return style::rule("QComboBox", style::text(14, "#9fa0a0") + style::fill("white") +
                                        "border-bottom:1px solid #EAEAEA;combobox-popup:0;") +
           style::rule("QComboBox:focus", "color:#666666;border-bottom-color:#2d9dff;") +
           style::rule("QComboBox::drop-down", "border:none;width:22px;") +
           style::rule("QComboBox::down-arrow", "width:14px;height:14px;" + style::picture(arrow)) +
           style::rule("QListView", "background:white;border:1px solid #EAEAEA;outline:none;") +
           style::rule("QListView::item:selected", "background:#2D9DFF;") + style::slimScrollBars("#d7d7d7") +
           style::rule("QScrollBar:vertical", "width:8px;");
}

} // namespace

LoginComboBox::LoginComboBox(QWidget* parent) : QComboBox(parent), m_list(new QListWidget(this))
{
    // The model goes in before the view. setView hands the box's model to the view, and a
    // QListWidget accepts no model but its own.
    setModel(m_list->model());
    setView(m_list);
    setMaxVisibleItems(visibleRows);
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setContextMenuPolicy(Qt::NoContextMenu);
    updateArrow();
}

void LoginComboBox::setHint(const QString& hint)
{
    m_hint = hint;
    setValue({});
}

// A text equal to the hint counts as nothing typed, even if the user typed it.
QString LoginComboBox::value() const
{
    return currentText() == m_hint ? QString() : currentText();
}

void LoginComboBox::setValue(const QString& value)
{
    // While the box has the focus an empty value stays empty, so that typing does not start behind
    // the hint.
    setEditText(value.isEmpty() && !hasFocus() ? m_hint : value);
}

void LoginComboBox::setRows(const QStringList& texts)
{
    // The items have no text of their own, and the box would take that for its new text.
    const QSignalBlocker quiet(this);
    // May be the hint; it is put back unchanged either way.
    const QString kept = currentText();

    m_list->clear();
    for (int row = 0; row < texts.size(); ++row) {
        auto* content = new CActionContentWidget(texts.size() > visibleRows);
        content->setText(texts[row]);
        // The index is captured by value and holds until the next setRows, which numbers the rows
        // afresh.
        connect(content, &CActionContentWidget::signal_IconClicked, this,
                [this, row] { emit rowRemovalRequested(row); });

        auto* item = new QListWidgetItem(m_list);
        item->setSizeHint({0, rowHeight});
        // The list takes ownership of the row widget, which was created without a parent.
        m_list->setItemWidget(item, content);
    }

    setCurrentIndex(-1);
    setEditText(kept);
    updateArrow();
}

void LoginComboBox::showPopup()
{
    if (offersChoice())
        QComboBox::showPopup();
}

// Goes past the check in showPopup, so a single remaining row is still shown. With no rows left,
// the base class opens nothing.
void LoginComboBox::reopenPopup()
{
    hidePopup();
    QComboBox::showPopup();
}

void LoginComboBox::focusInEvent(QFocusEvent* event)
{
    if (currentText() == m_hint)
        setEditText({});
    QComboBox::focusInEvent(event);
}

void LoginComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Blanks alone count as nothing typed and give way to the hint.
    if (currentText().trimmed().isEmpty())
        setEditText(m_hint);
}

void LoginComboBox::updateArrow()
{
    setStyleSheet(boxStyle(offersChoice() ? ":/res/login/账户下拉.png" : ":/res/login/账户下拉0.png"));
}
