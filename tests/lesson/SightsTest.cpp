// The sight of the generated camera, on a frame of the real one and on that frame spoilt as a faulty video
// library spoils pictures.
#include "lesson/Sights.h"
#include "devprobe/devprobe.h"
#include "support/CameraPreview.h"
#include "support/Wait.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

/// Bands of a few rows each, alternately too magenta and too green.
QImage striped(QImage picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const int shift = y / 4 % 2 ? 60 : -60;
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            picture.setPixelColor(x, y,
                                  QColor(std::clamp(colour.red() + shift, 0, 255),
                                         std::clamp(colour.green() - shift, 0, 255),
                                         std::clamp(colour.blue() + shift, 0, 255)));
        }
    }
    return picture;
}

} // namespace

TEST(GeneratedCameraSight, KnowsTheCameraAndNoSpoiltPicture)
{
    constexpr int palette = 0;
    qputenv("TOVA_TEST_CAMERAS", "1");
    qputenv("TOVA_TEST_PALETTE", QByteArray::number(palette));
    CameraPreview preview;
    const std::unique_ptr<video_test> camera(video_test::create(CameraPreview::receive, &preview));
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->open(camera->count() - 1), 0);
    camera->start();
    ASSERT_SOON(preview.frames >= 3);
    const QImage frame = [&] {
        const std::lock_guard lock(preview.mutex);
        return preview.frame;
    }();

    EXPECT_TRUE(testCamera(palette)(frame));
    EXPECT_TRUE(testCamera(palette)(frame.scaled(250, 156))) << "stretched into a tile";
    EXPECT_FALSE(testCamera(4)(frame)) << "taken for another palette";
    EXPECT_FALSE(testCamera(palette)(frame.rgbSwapped())) << "red and blue swapped";
    EXPECT_FALSE(testCamera(palette)(striped(frame))) << "in stripes";
    EXPECT_FALSE(testCamera(palette)(frame.convertToFormat(QImage::Format_Grayscale8))) << "grey";
}
