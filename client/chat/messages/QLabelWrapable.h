#pragma once

#include <QLabel>

/// A label of plain text that breaks its lines itself, at any character, and paints only those in view.
class QLabelWrapable : public QLabel
{
public:
    static constexpr int LineHeight = 16;

    explicit QLabelWrapable(QWidget* parent = nullptr);

    /// Shows the text in lines that stay within `width`, and returns their number.
    int setWrapText(const QString& text, int width);
    int textWidth(const QString& s) const;

    QSize sizeHint() const override { return m_textSize; }
    QSize minimumSizeHint() const override { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Returns the number of line breaks.
    int wrapLines(const QString& text);

    int m_wrapWidth;
    const int m_charWidth;
    QStringList m_lines;
    QSize m_textSize;
};
