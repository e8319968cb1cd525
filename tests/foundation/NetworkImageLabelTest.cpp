/*
 * Checks how picture labels load heads and chat pictures from memory, from the images folder or
 * from the server, and what they show when loading fails. The fixture signs in a student and
 * compares the label's pixmap with the expected picture scaled to the label's size. Stalled, false
 * and counted downloads let a test tell a fetched picture from a cached one and a late reply from
 * the current one.
 */
#include "foundation/widgets/NetworkImageLabel.h"

#include "devserver/relays/RelayServer.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "support/ServerTest.h"

#include <QFile>
#include <QSignalSpy>

namespace {

QImage plain(const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QImage shownBy(const QLabel& label)
{
    return label.pixmap(Qt::ReturnByValue).toImage();
}

class NetworkImage : public ServerTest
{
protected:
    static constexpr int room = 7;
    static constexpr int sender = 8;

    NetworkImage()
    {
        signIn(seed::student1);
        label.resize(40, 30);
    }

    // 40 by 30 is the size the constructor gives the label. A null picture counts as not shown, so
    // an empty label cannot match a missing one.
    bool shows(const QPixmap& picture) const
    {
        return !picture.isNull() && shownBy(label) == picture.scaled(40, 30).toImage();
    }
    bool showsDefault() const { return shows(headOrDefault({})); }
    bool showsCached(const QString& path) const { return shows(DataCenter::instance()->cachedImage(path)); }
    bool shows(Qt::GlobalColor color) const { return shows(QPixmap::fromImage(plain(color))); }

    // A picture saved at this path can be downloaded as if the sender had sent it to the room.
    QString onFileServer(const QString& name)
    {
        return server.backend().relay<devserver::RelayServer>()->storedFile(room, sender, name);
    }

    const QString images = session().appDataDir + "images";
    NetworkImageLabel label;
    // Declared after the label because it connects to it while the members are being built.
    QSignalSpy failures{&label, &NetworkImageLabel::signal_DownPixFail};
};

} // namespace

TEST_F(NetworkImage, AHeadIsDownloadedOnceHoweverManyWaitForIt)
{
    const QString path = seed::teacher.headimg;
    // Without the folder, no file of an earlier test can stand in for the download.
    removeDirRecursively(images);
    CircleImageLabel circle;
    circle.resize(40, 40);
    // This label asks first and is gone before the reply, yet the other two must still be served.
    // The circle leaves out the leading slash, which must count as the same picture.
    auto impatient = std::make_unique<NetworkImageLabel>();
    impatient->loadUserImage(path);
    circle.loadUserImage(path.mid(1));
    label.loadUserImage(path);
    impatient.reset();

    ASSERT_SOON(showsCached(path));
    // The centre is (20, 20) and the radius 20: (2, 2) lies about 25 away and is transparent,
    // while (20, 2) lies 18 away and is opaque.
    EXPECT_EQ(shownBy(circle).pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(shownBy(circle).pixelColor(20, 2).alpha(), 255);
    // With the file removed, the next load can come only from memory, and the download count stays
    // at 1.
    EXPECT_TRUE(QFile::remove(images + path));

    label.clear();
    label.loadUserImage(path);
    EXPECT_TRUE(showsCached(path));
    EXPECT_EQ(server.count("download"), 1);
}

TEST_F(NetworkImage, AFileOfAnEarlierRunIsUsedUnlessItIsDamaged)
{
    savePicture(plain(Qt::red), images + "/old/head.png");
    label.loadUserImage("/old/head.png");
    // A usable file is shown at once, without waiting. The damaged one below has to be downloaded
    // again.
    EXPECT_TRUE(shows(Qt::red));

    saveFile(images + seed::student2.headimg, "damaged");
    label.loadUserImage(seed::student2.headimg);
    EXPECT_SOON(showsCached(seed::student2.headimg));
}

TEST_F(NetworkImage, AFailureShowsTheDefaultAndIsNotCached)
{
    const QString path = seed::student3.headimg;
    // The download succeeds but is no picture, so nothing may be kept: a stored file would spoil
    // the next attempt.
    server.answerBytes("download", "<html>no picture</html>");
    label.loadUserImage(path);
    ASSERT_SOON(showsDefault());
    EXPECT_FALSE(QFile::exists(images + path));

    server.restore("download");
    label.loadUserImage(path);
    EXPECT_SOON(showsCached(path));
    // Makes sure that this head differs from the default, so the check above means something.
    EXPECT_FALSE(showsDefault());
}

TEST_F(NetworkImage, ALateReplyIsStoredUnderItsOwnPathAndNotShown)
{
    const QString slow = seed::student4.headimg, quick = seed::otherTeacher.headimg;
    server.stallNext("download");
    label.loadUserImage(slow);
    // The slow request must reach the server first, or the quick one would take the stall in its
    // place.
    ASSERT_TRUE(waitForCalls("download"));
    label.loadUserImage(quick);
    ASSERT_SOON(showsCached(quick));

    server.release("download");
    // The late picture still goes to its own file, but the label has moved on to another path and
    // must keep what it shows.
    ASSERT_SOON(QFile::exists(images + slow));
    EXPECT_TRUE(showsCached(quick));
    EXPECT_FALSE(showsCached(slow));
}

TEST_F(NetworkImage, PathsThatLeaveTheirFolderActAsFailedDownloads)
{
    // A real picture waits outside the images folder, so a path that got out would show red
    // instead of the default.
    savePicture(plain(Qt::red), session().appDataDir + "secret.png");
    // The sender's folder has to exist, or the parent steps might fail merely because there is
    // nothing to climb from.
    savePicture(plain(Qt::red), chatFilePath(room, sender, "makes-the-folder.png"));

    for (const char* path : {"", "/../secret.png", "/..\\secret.png", "/C:/secret.png"}) {
        label.clear();
        label.loadUserImage(path);
        EXPECT_TRUE(showsDefault()) << path;
    }
    for (const char* name : {"../../../secret.png", "..\\a.png", ""}) {
        failures.clear();
        label.loadChatImage(room, sender, name);
        // A bad head path shows the default at once, while a chat picture reports its failure by a
        // signal that may come later.
        EXPECT_SOON(failures.size() == 1) << name;
        EXPECT_TRUE(showsDefault());
    }
    EXPECT_EQ(server.count("download"), 0);
}

TEST_F(NetworkImage, AChatPictureComesFromTheFileServerAndThenFromTheCache)
{
    savePicture(plain(Qt::red), onFileServer("红.png"));
    savePicture(plain(Qt::blue), onFileServer("blue.png"));
    label.loadChatImage(room, sender, "红.png");
    ASSERT_SOON(shows(Qt::red));
    label.loadChatImage(room, sender, "missing.png");
    ASSERT_SOON(failures.size() == 1);
    // A failed chat picture leaves the former one in place.
    EXPECT_TRUE(shows(Qt::red));

    label.clear();
    label.loadChatImage(room, sender, "blue.png");
    bool blueArrived = false;
    // Watches the newest download, which is the blue one. Connecting before events run again makes
    // sure that its end is not missed.
    QObject::connect(label.findChildren<DownloadZk*>().last(), &DownloadZk::signal_DownloadComplete,
                     [&] { blueArrived = true; });
    // The red picture is cached and shows at once; the blue one arriving afterwards must not
    // replace it.
    label.loadChatImage(room, sender, "红.png");
    EXPECT_TRUE(shows(Qt::red));
    ASSERT_SOON(blueArrived);
    EXPECT_TRUE(shows(Qt::red));
}
