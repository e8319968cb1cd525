#pragma once

#include "whiteboard/board/BoardCanvas.h"

#include <QTimer>

class TextEditZk;

namespace board {

enum class Tool { None, Pen, Text, Laser };

/// Turns what the user does on the canvas into messages. It changes no content itself. A child of its
/// canvas.
class BoardInput : public QObject
{
    Q_OBJECT

public:
    explicit BoardInput(BoardCanvas* canvas);

    Tool tool() const { return m_tool; }
    void setTool(Tool tool);

    /// While on, the mouse drags the original-size picture, whatever the tool.
    void setDragMode(bool on);

    /// While paused, nothing new is begun.
    void setPaused(bool paused) { m_paused = paused; }

    const Ink& pen() const { return m_pen; }
    void setPen(const Ink& pen) { m_pen = pen; }
    const Ink& textInk() const { return m_textInk; }
    void setTextInk(const Ink& ink);

    /// True while a stroke is being drawn or the text box is open.
    bool isComposing() const;

    /// Ends the stroke, text or drag in progress, and keeps or discards it.
    void finish();
    void cancel();

signals:
    void composed(const QJsonObject& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayBegin() const;
    void press(QPointF position);
    void move(QPointF position);
    void release();
    void flush();

    Mark newMark(Mark::Kind kind, const Ink& ink, QPointF position) const;
    QPointF toSheet(QPointF position) const;

    void beginStroke(QPointF position);
    void extendStroke(QPointF position);
    void finishStroke();

    void beginText(QPoint position);
    void styleTextBox();
    void finishText();

    void drag(QPointF position);
    void point(std::optional<QPointF> position);
    void updateCursor();

    BoardCanvas* m_canvas;
    TextEditZk* m_textBox;
    Tool m_tool = Tool::None;
    bool m_dragMode = false;
    bool m_paused = false;
    Ink m_pen;
    Ink m_textInk;

    std::optional<Mark> m_stroke;
    int m_pointsSent = 0;
    std::optional<Mark> m_text;
    std::optional<QPointF> m_dragAnchor; ///< Where the mouse would be if the picture lay in the centre.
    bool m_pointing = false;

    /// Mouse movement is passed on in batches: a mouse reports far more often than a room needs to hear.
    QTimer m_pace;
    std::optional<QJsonObject> m_newestMove;
};

/// True while the own user holds the speaking right.
bool mayDraw();

} // namespace board
