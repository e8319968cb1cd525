#include "foundation/widgets/ElidedWidgets.h"

namespace {

const QString dots = "...";

/// The first `count` characters, short of half a surrogate pair, and the dots.
QString keep(const QString& text, int count)
{
    if (count > 0 && text[count - 1].isHighSurrogate())
        --count;
    return text.left(count) + dots;
}

QString dropOneMore(const QString& text)
{
    return text.size() > dots.size() ? keep(text, text.size() - dots.size() - 1) : text + dots;
}

} // namespace

QString cutToWidth(const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf)
{
    // No more characters than pixels can fit, which keeps a huge text from costing more than a long one.
    QString shown = text.left(std::max(maxWidth, 0) + 2 * dots.size());
    if (shown.size() < text.size() || widthOf(shown) > maxWidth) {
        if (text.size() <= dots.size())
            return text;
        do
            shown = dropOneMore(shown);
        while (shown != dots && widthOf(shown) > maxWidth);
    }
    const int dotWidth = widthOf(".");
    return maxWidth - widthOf(shown) < 2 * dotWidth ? dropOneMore(shown) : shown;
}
