// The processor time of a classroom full of video, against the least that showing the same frames can cost.
#include "bench/Bench.h"
#include "bench/FullClassroom.h"
#include "foundation/widgets/LabelPixmap.h"

#include <QPainter>

namespace {

constexpr int seconds = 8;

/// Counts the frames that are really painted: one that the next overtakes before a paint is not.
class PaintedFrames : public QObject
{
public:
    void watch(LabelPixmap* label)
    {
        m_lastPainted[label] = label->shownPixmap.cacheKey();
        label->installEventFilter(this);
    }

    int count = 0;

private:
    bool eventFilter(QObject* label, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 picture = static_cast<LabelPixmap*>(label)->shownPixmap.cacheKey();
            count += std::exchange(m_lastPainted[label], picture) != picture;
        }
        return false;
    }

    QHash<QObject*, qint64> m_lastPainted;
};

class BareCanvas : public QWidget
{
public:
    void showFrame(const QImage& frame, const QRect& place)
    {
        m_picture = QPixmap::fromImage(frame.copy()).scaled(place.size());
        m_place = place;
        repaint(place);
    }

    int paintCount = 0;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawPixmap(m_place.topLeft(), m_picture);
        ++paintCount;
    }

    QPixmap m_picture;
    QRect m_place;
};

using VideoBench = FullClassroom;

} // namespace

TEST_F(VideoBench, video)
{
    feed(framesPerSecond, 1);
    PaintedFrames painted;
    for (const Camera& camera : cameras)
        painted.watch(camera.label);
    const double classroomMs = cpuMs([&] { feed(framesPerSecond, seconds); });
    const double shownPercent = 100.0 * painted.count / (framesPerSecond * seconds * cameras.size());

    BareCanvas canvas;
    canvas.setAttribute(Qt::WA_OpaquePaintEvent);
    canvas.resize(window->size());
    canvas.show();
    settle();
    // At the same pace as the classroom: run flat out, the loop would find everything in the processor's
    // caches.
    const double bareMs = cpuMs([&] {
        play(framesPerSecond, seconds, [&](const Camera& camera) {
            canvas.showFrame(camera.frame, {camera.label->mapTo(window.get(), {}), camera.label->size()});
        });
    });
    EXPECT_GE(canvas.paintCount, framesPerSecond * seconds * int(cameras.size()));

    const QString what =
        QString("CPU of the classroom, %1 % of the frames shown").arg(shownPercent, 0, 'f', 1);
    reportRow({what, classroomMs / seconds}, {"a bare loop", bareMs / seconds}, "ms/s", 2);
    EXPECT_GE(shownPercent, 99);
}
