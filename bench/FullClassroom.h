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

    /// Feeds every camera at `rate` frames a second from a thread of its own, while the event loop runs.
    /// `afterEachRound` runs on that thread whenever all cameras have had a frame.
    void feed(
        int rate, int seconds, const std::function<void()>& afterEachRound = [] {});

    std::vector<Camera> cameras;
};
