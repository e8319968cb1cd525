// The chat stays quick in a long lesson and under a huge message.
#include "bench/Bench.h"

#include "chat/ChatClient.h"
#include "chat/messages/QLabelWrapable.h"
#include "chat/panel/CourseChatDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Ui.h"

#include <algorithm>

TEST(Bench, chat)
{
    constexpr int room = 31;
    session().uiId = 1;
    CourseChatDialog panel;
    panel.init(room, 0, 1, false);
    panel.show();
    ASSERT_SOON(child(&panel, "pageLogo")->isVisible());

    // From its arrival until it is painted. A figure is the median of the 21 messages around its own.
    std::vector<double> costs;
    for (int i = 0; i < 1010; ++i) {
        const QJsonObject msg = ChatClient::genCommonChatMsg(
            room, 0, ChatType::Text, "老师，这道题的第二步我没有听懂，可以再讲一遍吗？", 1 + i % 3, "",
            "陈一诺");
        costs.push_back(elapsedMs([&] {
            ChatClient::getInstance()->slot_msg_received(room, 1, msg);
            settle();
        }));
    }
    const auto costAt = [&](int count) {
        return median({costs.begin() + count - 11, costs.begin() + count + 10});
    };
    reportRow({"the 1000th message", costAt(1000)}, {"the 100th", costAt(100)}, "ms", 3);
}

TEST(Bench, wrap)
{
    QLabelWrapable label;
    const auto textOf = [](int length) {
        return QString("三角形的内角和是180度, as we saw. ").repeated(length / 10).left(length);
    };
    const QString small = textOf(10'000);
    const QString large = textOf(100'000);
    label.setWrapText(small, 280); // the first lays the glyphs into the font's caches

    // Each long text is timed between two short ones, on the processor time of this thread, which leaves out
    // the time that other programs held the processor. The speed of the processor still changes under it, by
    // half and from one second to the next, where this machine's core is shared with another's work. So each
    // long text is set only against the short ones beside it, taken at its own speed; the least long and the
    // least short time of a run may come from different speeds. The median turn passes over those in which
    // the speed changed.
    std::vector<double> smallCosts{threadCpuMs([&] { label.setWrapText(small, 280); })};
    struct Turn {
        double large;
        double small;
    };
    std::vector<Turn> turns;
    for (int run = 0; run < 9; ++run) {
        const double largeCost = threadCpuMs([&] { label.setWrapText(large, 280); });
        smallCosts.push_back(threadCpuMs([&] { label.setWrapText(small, 280); }));
        turns.push_back({largeCost, (smallCosts[run] + smallCosts[run + 1]) / 2});
    }
    std::nth_element(turns.begin(), turns.begin() + turns.size() / 2, turns.end(),
                     [](const Turn& a, const Turn& b) { return a.large / a.small < b.large / b.small; });
    const Turn& middle = turns[turns.size() / 2];
    reportRow({"100,000 characters", middle.large}, {"10,000", middle.small}, "ms", 15);
}
