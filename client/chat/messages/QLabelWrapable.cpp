#include "chat/messages/QLabelWrapable.h"

#include "chat/messages/TextWrap.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

bool isInvisibleMark(QChar character)
{
    const bool isVariationSelector = character >= 0xfe00 && character <= 0xfe0f;
    return isVariationSelector || character.category() == QChar::Other_Format;
}

} // namespace

QLabelWrapable::QLabelWrapable(QWidget* parent)
    : QLabel(parent), m_wrapWidth(width()), m_charWidth(textWidth("中"))
{
    setTextFormat(Qt::PlainText);
}

int QLabelWrapable::setWrapText(const QString& text, int width)
{
    // A line is closed by the character that crosses the wrap width, so there has to be room for it.
    m_wrapWidth = width - 2 * m_charWidth;
    const int lineCount = wrapLines(text) + 1;

    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& line : qAsConst(m_lines))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    m_textSize = {std::min(widest + 1, width),
                  std::min(lineCount, QWIDGETSIZE_MAX / 2 / LineHeight) * LineHeight};

    setText(m_lines.join('\n'));
    return lineCount;
}

int QLabelWrapable::wrapLines(const QString& text)
{
    m_lines = wrapText(text, m_wrapWidth, [this](const QString& s) { return textWidth(s); });
    return m_lines.size() - 1;
}

int QLabelWrapable::textWidth(const QString& s) const
{
    // Qt leaves out the last run of a text that ends in an invisible mark, as many emoji do.
    int end = s.size();
    while (end > 0 && isInvisibleMark(s[end - 1]))
        --end;
    return fontMetrics().boundingRect(s.left(end)).width();
}

void QLabelWrapable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int last = std::min(event->rect().bottom() / LineHeight, m_lines.size() - 1);
    for (int i = std::max(event->rect().top() / LineHeight, 0); i <= last; ++i) {
        const QRect line(0, i * LineHeight, width(), LineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_lines[i]);
    }
}
