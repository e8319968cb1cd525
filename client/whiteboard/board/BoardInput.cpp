/*
 * Turns mouse and text input on the canvas into messages, given out through composed(); the
 * content itself is not changed here. The event filter feeds press(), move() and release(), which
 * work on a stroke, a text box, a drag or the laser pointer. Moves are gathered and sent by
 * flush() at the pace of a timer, while finished strokes and texts go out at once. finish()
 * completes and sends what is open, whereas cancel() drops it.
 */
#include "whiteboard/board/BoardInput.h"

#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/TextEditZk.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QUuid>

#include <utility>

namespace board {

namespace {

constexpr int paceMs = 30;

/// The box's text with a line break wherever it wraps, since other computers may have other fonts.
QString textAsShown(const QTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block that has not been laid out has no lines and is taken whole.
        if (layout->lineCount() == 0)
            lines << block.text();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    // A line separator inside a block already ends a layout line, so join() has put a break there.
    return lines.join('\n').remove(QChar::LineSeparator);
}

} // namespace

bool mayDraw()
{
    return session().roomSpeakerId == session().uiId;
}

BoardInput::BoardInput(BoardCanvas* canvas)
    : QObject(canvas), m_canvas(canvas), m_textBox(new TextEditZk(canvas))
{
    m_textBox->setObjectName("TextEditBoard");
    m_textBox->setAcceptRichText(false);
    m_textBox->hide();
    connect(m_textBox, &TextEditZk::signal_over, this, &BoardInput::finishText);

    m_pace.setSingleShot(true);
    m_pace.setInterval(paceMs);
    connect(&m_pace, &QTimer::timeout, this, &BoardInput::flush);

    // The laser follows the mouse with no button held, which Qt reports only while tracking is on.
    canvas->setMouseTracking(true);
    canvas->installEventFilter(this);
}

void BoardInput::setTool(Tool tool)
{
    finish();
    m_tool = tool;
    m_pointing = false;
}

void BoardInput::setDragMode(bool on)
{
    if (on != m_dragMode)
        finish();
    m_dragMode = on;
    updateCursor();
}

void BoardInput::setTextInk(const Ink& ink)
{
    // The open box takes a new colour, but its height was made for one size.
    if (ink.size != m_textInk.size)
        finishText();
    m_textInk = ink;
    if (m_text) {
        m_text->ink = ink;
        styleTextBox();
    }
}

bool BoardInput::isComposing() const
{
    return m_stroke || m_text;
}

void BoardInput::finish()
{
    release();
    finishText();
}

void BoardInput::cancel()
{
    // With the timer stopped and the waiting move dropped, nothing from before the cancel can go
    // out later.
    m_pace.stop();
    m_newestMove.reset();
    m_stroke.reset();
    m_text.reset();
    m_dragAnchor.reset();
    m_textBox->hide();
    m_canvas->setOwnStroke(std::nullopt);
    updateCursor();
}

bool BoardInput::eventFilter(QObject*, QEvent* event)
{
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click; without this case the second of
    // two quick strokes would be lost.
    case QEvent::MouseButtonDblClick:
        if (mouse()->button() != Qt::LeftButton)
            return false;
        press(mouse()->localPos());
        return true;
    case QEvent::MouseMove:
        move(mouse()->localPos());
        return false;
    case QEvent::MouseButtonRelease:
        if (mouse()->button() == Qt::LeftButton)
            release();
        return false;
    case QEvent::Leave:
        point(std::nullopt);
        return false;
    // An open text box and a drag anchor are placed in widget pixels, which mean another spot on
    // the board once the size changes.
    case QEvent::Resize:
    case QEvent::Hide:
        finish();
        return false;
    default:
        return false;
    }
}

bool BoardInput::mayBegin() const
{
    return !m_paused && mayDraw();
}

void BoardInput::press(QPointF position)
{
    // A press beside the open box just closes it, even while nothing new may begin.
    if (m_text)
        return finishText();
    const BoardGeometry geometry = m_canvas->boardGeometry();
    if (!mayBegin() || !geometry.frame().contains(position))
        return;

    if (m_dragMode) {
        // The anchor is where the mouse would be at a pan of zero. With a frame scale of 0.5 and a
        // pan of 40, a press at 100 gives 80; moving to 110 then gives (110 - 80) / 0.5 = 60 in
        // drag(). The pan is limited first because startingView() may store more than the reach,
        // and the first part of a drag would then move nothing.
        m_dragAnchor = position - geometry.limitedPan(m_canvas->content().view().pan) * geometry.frameScale();
        updateCursor();
    } else if (m_tool == Tool::Pen) {
        beginStroke(position);
    } else if (m_tool == Tool::Text) {
        beginText(position.toPoint());
    }
}

void BoardInput::move(QPointF position)
{
    if (m_stroke)
        extendStroke(position);
    else if (m_dragAnchor)
        drag(position);
    else if (m_tool == Tool::Laser && mayBegin())
        point(position);
    else
        return;
    // A running timer is left alone; restarting it on each move would hold back everything until
    // the mouse rests.
    if (!m_pace.isActive())
        m_pace.start();
}

void BoardInput::release()
{
    // The finished stroke carries all its points, so it goes first and flush() has no piece left
    // to send, just the last view or laser position.
    finishStroke();
    flush();
    m_dragAnchor.reset();
    updateCursor();
}

void BoardInput::flush()
{
    m_pace.stop();
    if (m_stroke && m_pointsSent < m_stroke->points.size()) {
        // With 12 of 20 points sent, this gives 12 and the message carries the last 8.
        const int first = std::exchange(m_pointsSent, m_stroke->points.size());
        emit composed(progressMessage(*m_stroke, m_stroke->points.mid(first)));
    }
    // A newer view or laser position makes the one before it worthless, so those in between are
    // never sent.
    if (const auto message = std::exchange(m_newestMove, std::nullopt))
        emit composed(*message);
}

Mark BoardInput::newMark(Mark::Kind kind, const Ink& ink, QPointF position) const
{
    Mark mark;
    mark.kind = kind;
    mark.id = QUuid::createUuid().toString(QUuid::Id128);
    mark.authorId = session().uiId;
    mark.page = m_canvas->content().picture().page;
    mark.ink = ink;
    // Undoes the scale of the sheet: where the sheet is enlarged 4 times this is 0.25, so the ink
    // is as large on the board as in a view without scaling.
    mark.scale = 1 / m_canvas->boardGeometry().sheetScale();
    mark.points << toSheet(position);
    return mark;
}

QPointF BoardInput::toSheet(QPointF position) const
{
    return m_canvas->boardGeometry().sheetToWidget().inverted().map(position);
}

void BoardInput::beginStroke(QPointF position)
{
    m_stroke = newMark(Mark::Kind::Stroke, m_pen, position);
    // The timer is started by moving, not here, so a click without a move is sent just once, as a
    // finished stroke of one point.
    m_pointsSent = 0;
    m_canvas->setOwnStroke(m_stroke);
}

void BoardInput::extendStroke(QPointF position)
{
    const QPointF point = toSheet(position);
    if (point == m_stroke->points.last())
        return;
    m_stroke->points << point;
    m_canvas->setOwnStroke(m_stroke);
    // A stroke at the limit is closed and the next begins at the same position, so the line shows
    // no gap, but it consists of two marks with their own ids.
    if (m_stroke->points.size() == maxStrokePoints) {
        finishStroke();
        beginStroke(position);
    }
}

void BoardInput::finishStroke()
{
    if (const auto stroke = std::exchange(m_stroke, std::nullopt)) {
        m_canvas->setOwnStroke(std::nullopt);
        emit composed(markMessage(*stroke));
    }
}

void BoardInput::beginText(QPoint position)
{
    const BoardGeometry geometry = m_canvas->boardGeometry();
    const QPoint limit = geometry.frame().bottomRight().toPoint();
    styleTextBox();
    m_textBox->setBoardSize(limit.x(), limit.y());
    m_textBox->move(position);
    m_textBox->setup(position.x(), position.y(), textPixelSizes[m_textInk.size]);
    if (m_textBox->isHidden())
        return; // too near the edge for a line of text
    m_textBox->setFocus();

    // The text stays where, and as large as, it was typed.
    const qreal inset = m_textBox->frameWidth() + m_textBox->document()->documentMargin();
    // The letters begin inside the frame and margin of the box, so the mark does too: with a frame
    // of 1 and a margin of 4, it lies 5 pixels in on both axes.
    m_text = newMark(Mark::Kind::Text, m_textInk, position + QPointF(inset, inset));
    // The box is typed in widget pixels, not board units. At a frame scale of 0.5 and an unscaled
    // sheet this gives 2, so 20 pixels become 40 board units, which show as 20 pixels again.
    m_text->scale /= geometry.frameScale();
    m_text->turns = geometry.turns();
}

void BoardInput::styleTextBox()
{
    m_textBox->setStyleSheet(
        QString("QTextEdit { background: transparent; border: 1px dashed #2d9dff; color: %1; }")
            .arg(QColor(inkColors[m_textInk.color]).name()));
    m_textBox->setFont(textFont(m_textInk));
}

void BoardInput::finishText()
{
    // Emptied before the box is hidden and the message emitted, so a nested call returns at once
    // and the text is not sent twice.
    auto text = std::exchange(m_text, std::nullopt);
    if (!text)
        return;
    text->text = textAsShown(*m_textBox).left(maxTextLength);
    m_textBox->hide();
    if (!text->text.trimmed().isEmpty())
        emit composed(markMessage(*text));
}

void BoardInput::drag(QPointF position)
{
    const BoardGeometry geometry = m_canvas->boardGeometry();
    View view = m_canvas->content().view();
    view.pan = geometry.limitedPan((position - *m_dragAnchor) / geometry.frameScale());
    m_newestMove = viewMessage(view, session().uiId);
}

/// The laser goes out while the mouse is off the frame, and says so once.
void BoardInput::point(std::optional<QPointF> position)
{
    const QRectF frame = m_canvas->boardGeometry().frame();
    if (position && frame.contains(*position)) {
        // Fractions mean the same spot in windows of any size. In an 800 x 450 frame that starts
        // at (0, 75), the mouse at (200, 300) gives (0.25, 0.5).
        const QPointF offset = *position - frame.topLeft();
        m_pointing = true;
        m_newestMove =
            laserMessage(QPointF(offset.x() / frame.width(), offset.y() / frame.height()), session().uiId);
    } else if (std::exchange(m_pointing, false)) {
        // This replaces a position that still waits and goes out without the timer, so no late
        // position shows the laser again.
        m_newestMove = laserMessage(std::nullopt, session().uiId);
        flush();
    }
}

void BoardInput::updateCursor()
{
    if (m_dragMode)
        m_canvas->setCursor(m_dragAnchor ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        m_canvas->unsetCursor();
}

} // namespace board
