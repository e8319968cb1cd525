// The benchmark's frame. A row is one file in rows/ with one GoogleTest test, named after the row, that
// measures a figure and its baseline and reports them:
//
//     TEST(Bench, wrap)
//     {
//         const double small = medianMs(9, [] { layOut(10'000); });
//         const double large = medianMs(9, [] { layOut(100'000); });
//         reportRow({"100,000 characters", large}, {"10,000", small}, "ms", 15);
//     }
//
// It runs in a process of its own with all that a test has: fixtures, the development server and, in a suite
// whose name ends in "OnScreen", an X server.
#pragma once

#include "support/Wait.h"

#include <QString>

#include <functional>
#include <vector>

struct Figure {
    QString what;
    double value;
};

/// Prints the running row, adds it to the file that TOVA_BENCH_JSON names, and fails it when
/// `figure / baseline` is above `limit`.
void reportRow(const Figure& figure, const Figure& baseline, const QString& unit, double limit);

/// The time on the wall clock that `work` takes.
double elapsedMs(const std::function<void()>& work);
/// The median of `runs` such times.
double medianMs(int runs, const std::function<void()>& work);
double median(std::vector<double> values);

/// The memory in MiB that the heap has handed out and that is not yet freed. Unlike the process's committed
/// memory it leaves out what the heap keeps of freed memory for later, which changes by megabytes with the
/// order in which threads happened to allocate and free.
double heapInUseMiB();

/// The processor time that the whole process uses while `work` runs.
double cpuMs(const std::function<void()>& work);
/// The same for the calling thread alone.
double threadCpuMs(const std::function<void()>& work);
