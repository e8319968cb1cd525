#include "chat/messages/TextWrap.h"

#include <algorithm>

namespace {

/// The least n in 1..limit for which `holds`, or limit + 1. `holds` stays true once it is. The search widens
/// from `guess`, so it never asks about an n far beyond the answer or the guess.
int leastSatisfying(int guess, int limit, const std::function<bool(int)>& holds)
{
    int failing = 0;
    int holding = limit + 1;
    int probe = guess;
    for (int step = 1; holding - failing > 1; step = std::min(step * 2, limit)) {
        if (probe <= failing || probe >= holding)
            probe = failing + (holding - failing) / 2;
        if (holds(probe)) {
            holding = probe;
            probe -= step;
        } else {
            failing = probe;
            probe += step;
        }
    }
    return holding;
}

/// The least length in 1..limit whose width reaches `target`, or limit + 1. One more character can make a
/// bounding rectangle a little narrower, so the search only comes close and the last steps are single ones.
int lengthReaching(int target, int guess, int limit, const std::function<int(int)>& widthAt)
{
    constexpr int closeEnough = 16;
    constexpr int maxSingleSteps = 32; // Only characters without width need more.

    const int close =
        leastSatisfying(guess, limit, [&](int n) { return widthAt(n) >= target - closeEnough; });
    for (int length = close; length < close + maxSingleSteps; ++length) {
        if (length > limit || widthAt(length) >= target)
            return length;
    }
    return leastSatisfying(close, limit, [&](int n) { return widthAt(n) >= target; });
}

bool splitsPair(const QString& text, int position)
{
    return position > 0 && position < text.size() && text[position].isLowSurrogate() &&
           text[position - 1].isHighSurrogate();
}

/// Where the end of the text that has no width begins.
int visibleEnd(const QString& text, const TextWidth& widthOf)
{
    const int blankLength =
        leastSatisfying(1, text.size(),
                        [&](int length) {
                            const int from = text.size() - length;
                            return widthOf(text.mid(splitsPair(text, from) ? from - 1 : from)) > 0;
                        }) -
        1;
    return text.size() - blankLength;
}

} // namespace

QStringList wrapText(const QString& text, int wrapWidth, const TextWidth& widthOf)
{
    const int end = visibleEnd(text, widthOf);
    QStringList lines;
    int start = 0;
    int lineFeed = -1;
    int usualLength = 16; // Of the last full line: the next one is likely much the same.

    const auto lineOf = [&](int length) {
        return text.mid(start, splitsPair(text, start + length) ? length + 1 : length);
    };
    const auto widthAt = [&](int length) { return widthOf(lineOf(length)); };

    while (start < end) {
        if (lineFeed < start) {
            lineFeed = text.indexOf('\n', start);
            if (lineFeed < 0)
                lineFeed = text.size();
        }
        const int available = std::min(lineFeed, end) - start;
        const int fullLength = lengthReaching(wrapWidth, usualLength - 1, available, widthAt);
        if (fullLength <= available) {
            lines.append(lineOf(fullLength));
            start += lines.last().size();
            usualLength = fullLength;
        } else if (lineFeed < end) {
            lines.append(lineOf(available));
            start = lineFeed + 1;
        } else {
            break;
        }
    }
    lines.append(text.mid(start));
    return lines;
}
