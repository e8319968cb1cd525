// The chat stays quick in a long lesson and under a huge message.
#include "bench/Bench.h"

#include "chat/ChatClient.h"
#include "chat/messages/QLabelWrapable.h"
#include "chat/panel/CourseChatDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Ui.h"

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
    const auto costOf = [&](int length) {
        const QString text = QString("三角形的内角和是180度, as we saw. ").repeated(length / 10).left(length);
        return medianMs(7, [&] { label.setWrapText(text, 280); });
    };
    const double small = costOf(10'000);
    reportRow({"100,000 characters", costOf(100'000)}, {"10,000", small}, "ms", 15);
}
