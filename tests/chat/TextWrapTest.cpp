/*
 * Checks the fast text wrapping against a slow reference that applies the same rule one character
 * at a time, on random texts and widths. A second test bounds how many characters the fast version
 * may measure, so that it cannot become quadratic. The last one checks the rule's effect on the
 * height of a real text widget.
 */
#include "chat/messages/TextWrap.h"
#include "chat/messages/ChatMsgTextWidget.h"
#include "chat/messages/QLabelWrapable.h"
#include "support/Wait.h"

#include <random>

namespace {

/// The rule at its plainest: one character after the other, measuring everything again each time.
QStringList wrapSlowly(QString rest, int wrapWidth, const TextWidth& widthOf)
{
    QStringList lines{""};
    // With characters 10 wide and a width of 20, "abc" gives "ab" and "c": a line ends when it
    // reaches the width, not when it would pass it. "ab" gives "ab" and an empty line. A rest that
    // measures 0 is appended whole to the last line after the loop.
    for (int remaining = widthOf(rest); remaining > 0;) {
        if (rest.startsWith('\n')) {
            rest.remove(0, 1);
            lines << "";
            continue;
        }
        // A surrogate pair is moved as one character, since half of an emoji can be neither
        // measured nor shown.
        const int length = !rest.isEmpty() && rest.at(0).isHighSurrogate() ? 2 : 1;
        lines.last() += rest.left(length);
        rest.remove(0, length);
        remaining = widthOf(rest);
        if (widthOf(lines.last()) >= wrapWidth)
            lines << "";
    }
    lines.last() += rest;
    return lines;
}

} // namespace

TEST(TextWrap, GivesTheLinesOfTheCharacterByCharacterRule)
{
    const QLabelWrapable label;
    const TextWidth widthOf = [&](const QString& text) { return label.textWidth(text); };
    const QStringList pieces = {"中", "文字", "，", "i", "W", "word", " ", "  ", "😀", "\u200b", "\n"};

    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 1000; ++round) {
        QString text;
        for (int count = random() % 60; count > 0; --count)
            text += pieces[random() % pieces.size()];
        const int wrapWidth = 10 + random() % 150;
        ASSERT_EQ(wrapText(text, wrapWidth, widthOf).join('|'),
                  wrapSlowly(text, wrapWidth, widthOf).join('|'))
            << "at width " << wrapWidth;
    }
}

TEST(TextWrap, MeasuresInProportionToTheTextsLength)
{
    // Runs of characters without width never fill a line, so a search for the line's end could
    // scan all of them again and again. For 100,000 characters the limit is 4 million, while
    // measuring the rest anew after each would take about 5 billion.
    const QString invisible(50'000, QChar(0x200b));
    for (const QString& text :
         {QString(100'000, 'a'), QString("a\n").repeated(50'000), "a" + invisible + "b" + invisible}) {
        qint64 measured = 0;
        wrapText(text, 256, [&](const QString& part) {
            measured += part.size();
            return 10 * (part.size() - part.count(QChar(0x200b)));
        });
        EXPECT_LT(measured, 40 * text.size());
    }
}

TEST(TextWrap, ATextWidgetIsSixteenPixelsHighForEachLine)
{
    const std::pair<QString, int> cases[] = {{"", 16},
                                             {"你好", 16},
                                             {"一\n二\n三", 48},
                                             {QString(50, u'中'), 48},
                                             {QString(50, u'中') + "\u200b", 48}};
    for (const auto& [text, height] : cases) {
        ChatMsgTextWidget widget(nullptr, true);
        widget.init(ChatType::Text, {{"content", text}}, true, true);
        EXPECT_EQ(widget.height(), height) << text;
    }
}
