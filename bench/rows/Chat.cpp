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

    // The lengths in turns, so that a change in the machine's load falls on both, each timed by the processor
    // time of this thread, which leaves out the time that other programs held the processor. What they still
    // cost it, in its caches and in a core that it shares, only adds: the least time is the cleanest.
    std::vector<double> smallCosts, largeCosts;
    for (int run = 0; run < 9; ++run) {
        smallCosts.push_back(threadCpuMs([&] { label.setWrapText(small, 280); }));
        largeCosts.push_back(threadCpuMs([&] { label.setWrapText(large, 280); }));
    }
    const auto least = [](const std::vector<double>& costs) {
        return *std::min_element(costs.begin(), costs.end());
    };
    reportRow({"100,000 characters", least(largeCosts)}, {"10,000", least(smallCosts)}, "ms", 15);
}
