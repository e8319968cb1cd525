#include "classroom/media/ThreadVideoDisplay.h"
#include "classroom/media/ThreadVideoStream.h"
#include "support/Wait.h"

#include <climits>

namespace {

/// A packed picture whose pixel in row y is (red, y, 0).
std::vector<uchar> rows(int width, int height, uchar red)
{
    std::vector<uchar> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rgb.insert(rgb.end(), {red, uchar(y), 0});
    }
    return rgb;
}

} // namespace

TEST(Frames, OfImpossibleSizeAreNotCopied)
{
    const uchar pixel[3] = {};
    for (const QSize size : {QSize(0, 1), QSize(1, -1), QSize(-1, -1), QSize(65536, 65536), QSize(INT_MAX, 1),
                             QSize(16000, 16000)})
        EXPECT_FALSE(CaremaData::copyOf(pixel, size.width(), size.height()));
    EXPECT_FALSE(CaremaData::copyOf(nullptr, 1, 1));
    EXPECT_TRUE(CaremaData::copyOf(pixel, 1, 1));
}

TEST(Frames, PassUpToTheMemoryCeiling)
{
    EXPECT_TRUE(hasMemoryForFrames(465'567'744));
    EXPECT_FALSE(hasMemoryForFrames(465'567'745));
}

TEST(ThreadVideoStream, KeepsElevenPackedFramesInOrderAndFreesTheRest)
{
    ThreadVideoStream worker;
    QObject gui;
    QList<int> senders;
    QImage last;
    QObject::connect(&worker, &ThreadVideoStream::signal_SendPixmap, &gui,
                     [&](const QPixmap& pix, int userId) {
                         senders << userId;
                         last = pix.toImage();
                     });

    std::weak_ptr<const CaremaData> frames[12];
    for (int i = 0; i < 12; ++i) {
        const auto frame = CaremaData::copyOf(rows(642, 20, 200).data(), 642, 20, {i, MediaType::Camera1});
        frames[i] = frame;
        worker.AddCaremaData(frame);
    }
    EXPECT_FALSE(frames[10].expired());
    EXPECT_TRUE(frames[11].expired());

    worker.start();
    ASSERT_SOON(senders.size() == 11 && frames[10].expired());
    EXPECT_EQ(senders, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(last.pixel(641, 19), qRgb(200, 19, 0));
}

TEST(ThreadVideoDisplay, KeepsFourFramesAndScalesThem)
{
    ThreadVideoDisplay worker;
    QObject gui;
    QList<int> reds;
    QObject::connect(&worker, &ThreadVideoDisplay::signal_SendPixmap, &gui, [&](const QPixmap& pix) {
        EXPECT_EQ(pix.size(), QSize(300, 100));
        reds << qRed(pix.toImage().pixel(0, 0));
    });
    const auto add = [&](uchar red) { worker.AddVideoFrame(rows(8, 8, red).data(), 8, 8); };

    worker.SetPixmapSize(300, 100);
    for (uchar red = 1; red <= 5; ++red)
        add(red);
    worker.start();
    ASSERT_SOON(reds.size() == 4);
    add(6);
    ASSERT_SOON(reds.size() == 5);
    EXPECT_EQ(reds, (QList<int>{1, 2, 3, 4, 6}));
}
