// A classroom in which every tile shows a camera, and the frames to feed it with.
#pragma once

#include "tests/classroom/ClassroomTest.h"

#include <QImage>

#include <functional>
#include <vector>

/// Four big tiles fed at 640×480 and seven side tiles at 320×240. The frames enter at the window's observer,
/// so neither the network nor the signalling library's decoding is measured.
class FullClassroom : public ClassroomTest
{
protected:
    static constexpr int framesPerSecond = 15;

    struct Camera {
        Medium medium;
        QImage frame; ///< packed RGB888
        LabelPixmap* label;
    };

    void SetUp() override;

    /// Hands each camera to `deliver` `rate` times a second, in real time.
    void play(int rate, int seconds, const std::function<void(const Camera&)>& deliver) const;
    /// Plays the cameras into the window from a thread of its own, on which `afterEachFrame` runs too.
    void feed(
        int rate, int seconds, const std::function<void()>& afterEachFrame = [] {});

    std::vector<Camera> cameras;
};
