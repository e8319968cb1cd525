/*
 * Fills a classroom with camera tiles and drives frames into them at a steady pace. SetUp() opens
 * the window, announces the media and pairs each with a noise picture and its label in `cameras`,
 * which play() then walks. feed() runs play() on a second thread while the calling thread spins an
 * event loop, so that the window can handle what the frames cause.
 */
#include "bench/FullClassroom.h"

#include "classroom/media/WidgetMedia.h"
#include "foundation/widgets/LabelPixmap.h"

#include <QEventLoop>
#include <QRandomGenerator>

#include <thread>

namespace {

constexpr int sideTileCount = 7;
constexpr QSize desktop{1920, 1140}; // just high enough for them

QImage noise(QSize size)
{
    QImage frame(size, QImage::Format_RGB888);
    // The fixed seed gives the same picture in every run. The fill counts 32-bit words: 320×240
    // has 230,400 bytes, so 57,600 words.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(frame.bits()), frame.sizeInBytes() / 4);
    return frame;
}

} // namespace

void FullClassroom::SetUp()
{
    Peer& teacher = join(seed::teacher);
    startClassOf(teacher, Scene::Teaching);
    open(seed::student1);
    window->setFixedSize(desktop);
    ASSERT_SOON(isClassRunning() && ui().SWPageTeaching->isVisible());
    for (const seed::User& student : {seed::student2, seed::student3, seed::student4, seed::issuedUser})
        join(student);

    QVector<Medium> media;
    for (const WidgetUser* row : window->userList().rows())
        media << Medium{row->m_UserId, MediaType::Camera1} << Medium{row->m_UserId, MediaType::Camera2};
    // Two media a row: six rows give 12, cut here to the 11 tiles.
    media.resize(bigTileCount + sideTileCount);
    for (const Medium& medium : media)
        emit window->signal_new_media_coming(medium.userId, medium.type);
    emit window->signal_ss_set_video_mode(bigTileCount, media.mid(0, bigTileCount));
    settle();

    for (const Medium& medium : media) {
        const WidgetMedia* const tile = window->FindWidgetMedia(medium.userId, medium.type);
        ASSERT_TRUE(tile && tile->isVisible());
        const QSize size = tile->isSideTile() ? QSize(320, 240) : QSize(640, 480);
        cameras.push_back({medium, noise(size), child<LabelPixmap>(tile, "LPixmapVideo")});
    }
}

void FullClassroom::play(int rate, int seconds, const std::function<void(const Camera&)>& deliver) const
{
    using namespace std::chrono;
    // Cameras are not in step with each other, so their frames are spread evenly.
    const auto gap = nanoseconds(1s) / (rate * int(cameras.size()));
    auto due = steady_clock::now();
    for (int round = 0; round < rate * seconds; ++round) {
        for (const Camera& camera : cameras) {
            // Each due time follows from the one before, not from now, so a slow delivery does not
            // shift later ones; overdue frames go out without a wait. At 15 a second, 11 cameras
            // leave about 6 ms between frames.
            std::this_thread::sleep_until(due += gap);
            deliver(camera);
        }
    }
}

void FullClassroom::feed(int rate, int seconds, const std::function<void()>& afterEachFrame)
{
    QEventLoop loop;
    std::thread library([&] {
        play(rate, seconds, [&](const Camera& camera) {
            const QImage& frame = camera.frame;
            window->video_data(frame.width(), frame.height(), frame.constBits(), camera.medium.userId,
                               camera.medium.type);
            afterEachFrame();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // for the last frames to be shown
        // Queued, the quit waits until the loop runs; called directly before exec() it would have
        // no effect.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    library.join();
}
