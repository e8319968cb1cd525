// Waiting for conditions while the event loop runs. Every test includes this: it also brings GoogleTest, and
// teaches it to print Qt's values.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class QJsonObject;
class QJsonValue;
class QPoint;
class QRect;
class QSize;

/// Generous: it is only ever used up by a test that fails.
inline constexpr int patienceMs = 30'000;

/// How often a wait looks at its condition.
inline constexpr int pollMs = 2;

/// Runs the event loop until `condition` holds; false when it never did. Should a modal window open
/// meanwhile, this returns only after it has closed: use a Script or a NoticeLog for those.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int timeoutMs = patienceMs,
                             int intervalMs = pollMs);

/// Delivers all pending events, deferred deletions included.
void settle();

#define ASSERT_SOON(...) ASSERT_TRUE(waitUntil([&] { return bool(__VA_ARGS__); })) << "never: " #__VA_ARGS__
#define EXPECT_SOON(...) EXPECT_TRUE(waitUntil([&] { return bool(__VA_ARGS__); })) << "never: " #__VA_ARGS__

/// Steps that go on inside whatever modal windows they open:
///
///     Script()
///         .then([&] { click(&window, "PButtonClose"); })  // blocks in a question
///         .UNTIL(boxText() == "是否退出？")
///         .then([] { answerBox(false); })
///         .run();
class Script
{
public:
    Script& then(std::function<void()> action);
    Script& until(const char* what, std::function<bool()> condition);

    /// Returns when all steps are done, or one has failed the test. Dialogs still running modally then are
    /// rejected.
    bool run();

private:
    struct Step {
        const char* what;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Step> steps;
};

#define UNTIL(...) until(#__VA_ARGS__, [&] { return bool(__VA_ARGS__); })

void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QJsonObject& value, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QPoint& value, std::ostream* out);
void PrintTo(const QRect& value, std::ostream* out);
void PrintTo(const QSize& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& value);
