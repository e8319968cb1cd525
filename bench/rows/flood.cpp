// The memory that frames take when far more of them arrive than can be shown.
#include "bench/Bench.h"
#include "bench/FullClassroom.h"
#include "foundation/session/ProcessMemory.h"

using FloodBench = FullClassroom;

TEST_F(FloodBench, flood)
{
    const auto peakMiB = [this](int rate) {
        unsigned peak = 0;
        feed(rate, 5, [&] { peak = qMax(peak, processPagefileUsage()); });
        return peak / (1024.0 * 1024.0);
    };
    const double plain = peakMiB(framesPerSecond);
    const double flooded = peakMiB(10 * framesPerSecond);
    reportRow({"peak at 150 frames a second", flooded}, {"at 15", plain}, "MiB", 1.3);
}
