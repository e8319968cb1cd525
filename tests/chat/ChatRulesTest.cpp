/*
 * Checks the chat panel's rules on plain values, without a panel or a server: the input limit,
 * thumbnail sizes, time labels and the time allowed for a recall. Only the label window remembers
 * earlier calls, so there the order of the clocks is part of the test.
 */
#include "chat/panel/ChatRules.h"
#include "chat/messages/ChatMsgItemWidget.h"
#include "support/Wait.h"

namespace {

QDateTime at(const QString& clock)
{
    return {QDate(2026, 3, 1), QTime::fromString(clock)};
}

// Feeds the clocks to one window in order and returns those that got a label.
QStringList labelled(TimeLabelWindow& window, const QStringList& clocks)
{
    QStringList found;
    for (const QString& clock : clocks) {
        if (window.labels(at(clock)))
            found << clock;
    }
    return found;
}

} // namespace

TEST(ChatRules, InputBeyondTheLimitIsDroppedWhereItWasTyped)
{
    const auto a = [](int count) { return QString(count, 'a'); };
    // Length counts UTF-16 units, so an emoji takes two. Excess goes from just before the cursor:
    // an "x" typed at 41 leaves the cursor at 40. With the cursor at 0 it goes from the end. 99
    // letters and an emoji make 101, and the pair is dropped whole, leaving 99.
    const struct {
        InputText typed;
        InputText kept;
    } cases[] = {
        {{a(100), 100}, {a(100), 100}},
        {{a(100) + "xy", 102}, {a(100), 100}},
        {{a(40) + "x" + a(60), 41}, {a(100), 40}},
        {{"b" + a(99) + "xyz", 0}, {"b" + a(99), 0}},
        {{a(99) + "😀", 101}, {a(99), 99}},
        {{a(9) + "😀" + a(90), 11}, {a(99), 9}},
        {{a(99) + "😀x", 1}, {a(99), 1}},
    };
    for (const auto& [typed, kept] : cases) {
        const InputText result = limitInput(typed);
        EXPECT_EQ(result.text, kept.text) << typed.text;
        EXPECT_EQ(result.cursor, kept.cursor) << typed.text;
    }
}

TEST(ChatRules, AThumbnailKeepsProportionsAndNeverVanishes)
{
    // Pictures shrink to fit 160 by 90 and are never enlarged. For 4000 by 2 the height would be
    // 0.08, so it is raised to 1.
    const std::pair<QSize, QSize> cases[] = {
        {{1600, 1200}, {120, 90}}, {{1600, 200}, {160, 20}}, {{100, 1000}, {9, 90}},
        {{150, 80}, {150, 80}},    {{4000, 2}, {160, 1}},    {{2, 4000}, {1, 90}},
    };
    for (const auto& [picture, thumbnail] : cases)
        EXPECT_EQ(thumbnailSize(picture), thumbnail);
}

TEST(ChatRules, TimeLabelsStandTenMinutesApartInBothDirections)
{
    TimeLabelWindow window;
    EXPECT_FALSE(window.labels({})) << "a message without a time must not become the anchor";
    EXPECT_EQ(labelled(window, {"10:00:00", "10:05:00", "10:09:59", "10:10:00", "10:15:00", "10:20:00"}),
              QStringList({"10:00:00", "10:10:00", "10:20:00"}));
    // The same window goes on from its earliest label, 10:00: 09:55 is too near, 09:50 is exactly
    // ten minutes away, and 09:40 is measured from 09:50.
    EXPECT_EQ(labelled(window, {"09:55:00", "09:50:00", "09:49:59", "09:40:00"}),
              QStringList({"09:50:00", "09:40:00"}));
}

TEST(ChatRules, ATimeLabelNamesTodayAndYesterday)
{
    EXPECT_EQ(timeLabelText(at("09:05:07"), {2026, 3, 1}), "今天 09:05:07");
    EXPECT_EQ(timeLabelText(at("09:05:07"), {2026, 3, 2}), "昨天 09:05:07");
    EXPECT_EQ(timeLabelText(at("09:05:07"), {2026, 3, 3}), "2026-03-01 09:05:07");
}

TEST(ChatRules, RecallIsOfferedFromOneTo119Seconds)
{
    const QDateTime sent = at("10:00:00");
    for (const auto& [age, offered] :
         {std::pair{0, false}, {1, true}, {119, true}, {120, false}, {-5, false}})
        EXPECT_EQ(isRecallable(sent, sent.addSecs(age)), offered) << age;
}
