/*
 * Times work on a chosen clock, reads the heap, and judges a figure by its ratio to a baseline.
 * The timers share msOnClock() and differ in the clock they pass. reportRow() takes the row's name
 * from the running GoogleTest test, so it works only inside one.
 */
#include "bench/Bench.h"

#include "foundation/session/Files.h"
#include "support/Paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

void appendToJson(const QJsonObject& row)
{
    const QString path = qEnvironmentVariable("TOVA_BENCH_JSON");
    if (path.isEmpty())
        return;
    // The whole file is read, extended and written anew; content that does not parse as an array
    // counts as an empty one.
    QJsonArray rows = QJsonDocument::fromJson(readFile(path)).array();
    rows.append(row);
    EXPECT_TRUE(saveFile(path, QJsonDocument(rows).toJson()));
}

QString describe(const Figure& figure, const QString& unit)
{
    return QString("%1 %2 (%3)").arg(QString::number(figure.value, 'g', 4), unit, figure.what);
}

double msOnClock(clockid_t clock, const std::function<void()>& work)
{
    timespec start;
    timespec end;
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanosecond part may be negative and the sum still holds: from 1.9 s to 2.1 s gives 1000
    // - 800 = 200 ms.
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

void reportRow(const Figure& figure, const Figure& baseline, const QString& unit, double limit)
{
    const char* const name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const double ratio = figure.value / baseline.value;
    std::printf("%-8s ratio %5.2f  limit %-4g %s  against  %s\n", name, ratio, limit,
                qUtf8Printable(describe(figure, unit)), qUtf8Printable(describe(baseline, unit)));
    appendToJson({{"name", name}, {"ratio", ratio}, {"limit", limit}});
    EXPECT_LE(ratio, limit);
}

double elapsedMs(const std::function<void()>& work)
{
    return msOnClock(CLOCK_MONOTONIC, work);
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(elapsedMs(work));
    return median(times);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count takes the upper of the two middle values: of 4, index 2. With no values, at()
    // throws.
    return values.at(values.size() / 2);
}

double heapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2(); // of all the heap's arenas
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double cpuMs(const std::function<void()>& work)
{
    return msOnClock(CLOCK_PROCESS_CPUTIME_ID, work);
}

double threadCpuMs(const std::function<void()>& work)
{
    return msOnClock(CLOCK_THREAD_CPUTIME_ID, work);
}
