#include "foundation/session/Files.h"
#include "foundation/session/ProcessMemory.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "foundation/transfer/PictureSuffix.h"
#include "foundation/transfer/UploadZk.h"
#include "support/RawPeer.h"
#include "support/ServerTest.h"
#include "wirekit/FileStream.h"

#include <QDir>
#include <QTemporaryDir>

using wirekit::Packet;
using wirekit::files::Type;

namespace {

using Reports = std::vector<bool>;

class Transfer : public ServerTest
{
protected:
    static constexpr uint room = 7;

    Transfer()
    {
        signIn(seed::teacher);
        saveFile(source, "voice");
    }

    UploadZk* upload(int timeoutMs = patienceMs)
    {
        auto* zk = new UploadZk(room, source, &owner, timeoutMs);
        QObject::connect(zk, &UploadZk::signal_UploadComplete,
                         [this](UploadZk*, bool ok) { reports.push_back(ok); });
        return zk;
    }

    DownloadZk* download(const QString& localFile)
    {
        auto* zk = new DownloadZk(room, seed::teacher.uiId, localFile, &owner);
        QObject::connect(zk, &DownloadZk::signal_DownloadComplete,
                         [this](DownloadZk*, bool ok) { reports.push_back(ok); });
        return zk;
    }

    Reports take(size_t count)
    {
        EXPECT_SOON(reports.size() >= count);
        return std::exchange(reports, {});
    }

    const QTemporaryDir folder;
    const QString source = folder.filePath("语音.kw");
    Reports reports;
    QObject owner;
};

} // namespace

TEST_F(Transfer, WhatOneUserUploadsAnotherDownloads)
{
    upload();
    EXPECT_EQ(take(1), Reports{true});

    signIn(seed::student1);
    download(folder.filePath("new/folder/语音.kw"));
    EXPECT_EQ(take(1), Reports{true});
    EXPECT_EQ(QFileInfo(folder.filePath("new/folder/语音.kw")).size(), 5);

    download(folder.filePath("unknown.kw"));
    download("");
    EXPECT_EQ(take(2), (Reports{false, false}));
}

TEST_F(Transfer, WithoutAFileServerTheFailureComesAfterTheConstructor)
{
    session().filePort = -1;
    upload();
    delete upload();
    settle();
    EXPECT_EQ(reports, Reports{false});
}

TEST_F(Transfer, ASuccessMayFollowTheTimeOutButNoSecondFailure)
{
    RawServer slowServer;
    session().filePort = slowServer.serverPort();

    upload(1);
    EXPECT_EQ(take(1), Reports{false});
    slowServer.accept()->sendBinaryMessage(Packet(Type::Got, {5}).encode());
    EXPECT_EQ(take(1), Reports{true});

    upload(1);
    EXPECT_EQ(take(1), Reports{false});
    QWebSocket* socket = slowServer.accept();
    socket->sendBinaryMessage(Packet(Type::Refused).encode());
    ASSERT_SOON(socket->state() == QAbstractSocket::UnconnectedState);
    settle();
    EXPECT_EQ(reports, Reports{});
}

TEST_F(Transfer, OnlyTheWaitForADownloadsFirstByteIsLimited)
{
    RawServer slowServer;
    session().filePort = slowServer.serverPort();
    const auto* timeout = download(folder.filePath("a.kw"))->findChild<QTimer*>();
    EXPECT_EQ(timeout->interval(), 5000);
    EXPECT_TRUE(timeout->isActive());

    slowServer.accept()->sendBinaryMessage(Packet(Type::Begin, {5}).encode());
    EXPECT_SOON(!timeout->isActive());
    EXPECT_EQ(reports, Reports{});
}

TEST(PictureSuffix, FollowsTheContent)
{
    const QByteArray png = "\x89PNG\r\n\x1a\n...";
    const QByteArray jpeg = "\xff\xd8";
    const struct {
        QByteArray content;
        QString name, expected;
    } cases[] = {
        {png, "a.jpg", "a.png"},    {png, "b.PNG", "b.png"},        {png, "板书/图片.jpg", "板书/图片.png"},
        {jpeg, "c.jpeg", "c.jpeg"}, {jpeg, "v1.0/d", "v1.0/d.jpg"}, {"GIF89a", "e.jpg", "e.jpg"},
        {png, "a.bmp", "a.bmp"}, // The rename fails: the first case took that name.
    };
    const QDir home = QDir::home();
    for (const auto& c : cases) {
        saveFile(home.filePath(c.name), c.content);
        EXPECT_EQ(fixPictureSuffix(home.filePath(c.name)), home.filePath(c.expected));
        EXPECT_TRUE(home.exists(c.expected)) << c.expected;
    }
    EXPECT_EQ(fixPictureSuffix(home.filePath("missing.jpg")), home.filePath("missing.jpg"));
}

TEST(ProcessMemory, CountsWhatIsUsedAndNotWhatIsReserved)
{
    constexpr qint64 size = 128 * 1024 * 1024;
    const qint64 before = processPagefileUsage();
    ASSERT_GT(before, 0);
    QByteArray block(size, Qt::Uninitialized);
    EXPECT_LT(processPagefileUsage() - before, size / 2);
    block.fill('x');
    EXPECT_GT(processPagefileUsage() - before, size / 2);
}
