// The classroom's fixture, with ways to read and work its video tiles.
#pragma once

#include "ClassroomTest.h"
#include "classroom/media/WidgetMedia.h"
#include "foundation/widgets/LabelPixmap.h"

// Tiles are named by number, starting at 1, and described by the key of their medium, such as
// "101,1" for the first camera of user 101. The camera is plugged in by the constructor, so it is
// there before a test opens its window.
class VideoTest : public ClassroomTest
{
protected:
    VideoTest() { plugInCameras(1); }

    /// Lets a peer into the running class with its camera open.
    Peer& joinOnCamera(const seed::User& user)
    {
        Peer& peer = join(user);
        peer.open(MediaType::Camera1);
        // This waits for the window's own list and not just for the room, so the caller can rely
        // on the window knowing the camera.
        EXPECT_SOON(row(user)->m_CameraState == DeviceState::Open);
        return peer;
    }

    WidgetMedia* sideTile(int number) const { return namedTile("WMediaLeft", number); }
    WidgetMedia* bigTile(int number) const { return namedTile("WMediaTeaching", number); }
    WidgetMedia* tileOf(const seed::User& user, int type = MediaType::Camera1) const
    {
        // The result is null while no tile shows that medium, so it can serve as a condition to
        // wait for.
        return window->FindWidgetMedia(user.uiId, type);
    }

    /// The media keys of the tiles in use, as in "101,1 102,1".
    QString sideList() const { return keysOf("WMediaLeft"); }
    QString bigArea() const { return keysOf("WMediaTeaching"); }

    static QImage pictureOf(const WidgetMedia* tile)
    {
        // A missing tile gives a null image, so the readers below can be polled before the tile
        // exists.
        return tile ? child<LabelPixmap>(tile, "LPixmapVideo")->shownPixmap.toImage() : QImage();
    }

    static QRgb centreOf(const QImage& picture)
    {
        // Black stands for a missing picture, so a wait for another colour goes on.
        return picture.isNull() ? qRgb(0, 0, 0) : picture.pixel(picture.rect().center());
    }

    // A null image counts as all gray and so as no picture; so does a picture without any colour.
    static bool showsPicture(const WidgetMedia* tile) { return !pictureOf(tile).allGray(); }

    /// Whether two colours are the same but for what compression does to them.
    static bool resembles(QRgb seen, QRgb expected)
    {
        // Each channel may differ by up to 39: for an expected 255, 216 passes and 215 does not.
        const auto near = [&](int (*channel)(QRgb)) { return qAbs(channel(seen) - channel(expected)) < 40; };
        return near(qRed) && near(qGreen) && near(qBlue);
    }

    static void dragTile(WidgetMedia* tile, const QWidget* target, QPoint at = {20, 60})
    {
        // Pending layout changes are let through first, because the target's position is turned
        // into the tile's own coordinates just once.
        settle();
        drag(tile, tile->rect().center(), tile->mapFromGlobal(target->mapToGlobal(at)));
    }

    void dragIntoBigArea(const seed::User& user)
    {
        ASSERT_SOON(tileOf(user));
        dragTile(tileOf(user), bigTile(1));
        // The tile is looked up again, since the medium moves to another widget and the one
        // dragged remains a side tile.
        ASSERT_SOON(tileOf(user) && !tileOf(user)->isSideTile());
    }

private:
    WidgetMedia* namedTile(const QString& stem, int number) const
    {
        return child<WidgetMedia>(window.get(), stem + QString::number(number));
    }

    QString keysOf(const QString& stem) const
    {
        QStringList keys;
        // The search ends at the first number without a tile. Empty tiles are left out, so the
        // text shows the order of the media but not gaps between them.
        for (int i = 1; const auto* tile = window->findChild<WidgetMedia*>(stem + QString::number(i)); ++i) {
            if (!tile->isEmpty())
                keys << tile->medium().key();
        }
        return keys.join(' ');
    }
};
