/*
 * Lets the text box grow with what is typed. setup() opens it one step wide and one line high;
 * from then on textChanged compares the cursor with the box's edges, adds a step or a line while
 * the board has room, and leads to signal_over when the cursor nears the last corner.
 * setBoardSize() has to come before setup(), which measures against the board.
 */
#include "foundation/widgets/TextEditZk.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int widthStep = 80;
constexpr int minRoomBelow = 40;

// A size outside the table gives 0, which setup() takes as a refusal.
int lineHeightFor(int fontPixelSize)
{
    return QMap<int, int>{{12, 21}, {18, 31}, {24, 41}, {30, 52}}.value(fontPixelSize);
}

} // namespace

TextEditZk::TextEditZk(QWidget* parent) : QTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWidth(1);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextEdit::textChanged, this, &TextEditZk::slot_textChanged);
}

void TextEditZk::setup(int x, int y, int fontPixelSize)
{
    origin = {x, y};
    lineHeight = lineHeightFor(fontPixelSize);
    if (lineHeight == 0 || board.width() - x <= widthStep ||
        board.height() - y <= qMax(minRoomBelow, lineHeight + 2))
        return;
    // Hidden first, so that slot_textChanged() ignores the textChanged that clear() may emit.
    hide();
    clear();
    setFixedSize(widthStep, lineHeight + 2);
    show();
}

void TextEditZk::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier || event->key() != Qt::Key_V)
        QTextEdit::keyPressEvent(event);
}

/// How far the box can still grow to the right and downwards.
QSize TextEditZk::room() const
{
    return board - QSize(origin.x(), origin.y()) - size();
}

void TextEditZk::slot_textChanged()
{
    if (isHidden())
        return;

    // Measured in the document: the view may already have scrolled to a line that the box is too low for.
    const auto cursor = [this] {
        const int firstLineTop = int(document()->documentMargin()) - verticalScrollBar()->value();
        return cursorRect().topLeft() + QPoint(frameWidth(), -firstLineTop);
    };
    // With 30 pixels of room left the box widens by 30, not 80; with none, by 0.
    if (width() - cursor().x() < widthStep)
        setFixedWidth(width() + qBound(0, room().width(), widthStep));
    if (height() - cursor().y() < lineHeight && room().height() >= lineHeight)
        setFixedHeight(height() + lineHeight);

    const int corner = lineHeight + 10;
    if (room().height() < lineHeight && height() - cursor().y() < corner && width() - cursor().x() < corner) {
        setEnabled(false);
        emit signal_over();
        setEnabled(true);
    }
}
