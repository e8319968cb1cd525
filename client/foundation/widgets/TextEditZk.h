// The box in which a text is typed onto the whiteboard. It starts small and grows with the text, up to the
// edges of the board. Text can only be typed, not pasted.
#pragma once

#include <QTextEdit>

class TextEditZk : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEditZk(QWidget* parent = nullptr);

    void setBoardSize(int width, int height) { board = {width, height}; }

    /// Opens the box, which the caller has placed at (x, y), if a line in that font (12, 18, 24 or 30 pixels)
    /// has room there.
    void setup(int x, int y, int fontPixelSize);

signals:
    /// The text has reached the last corner that the board leaves it.
    void signal_over();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void slot_textChanged();

private:
    QSize room() const;

    QSize board{80, 80};
    QPoint origin;
    int lineHeight = 0;
};
