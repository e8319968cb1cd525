#include "RelayTest.h"
#include "foundation/session/Files.h"
#include "libferry/libferry.h"
#include "support/CallLog.h"
#include "support/RawPeer.h"
#include "wirekit/FileStream.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace wirekit;

namespace {

struct Watcher final : ferry::observer, CallLog {
    void transfer_progress(int64_t done, int64_t total) override
    {
        ++reports;
        missing = total - done;
    }
    void transfer_error(int code) override { add(QString("error %1").arg(code)); }
    void transfer_complete() override { add("complete"); }

    std::atomic<int> reports{0};
    std::atomic<int64_t> missing{-1};
    std::unique_ptr<ferry::transfer> transfer;
};

QByteArray noise(int size)
{
    QByteArray bytes(size + 3, 0);
    QRandomGenerator(size).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes.left(size);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
}

int filesBelow(const QString& folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++count;
    return count;
}

class Ferry : public RelayTest
{
protected:
    static constexpr uint uploader = 1;

    std::unique_ptr<Watcher> upload(const char* name, const QString& file)
    {
        auto watcher = std::make_unique<Watcher>();
        watcher->transfer.reset(ferry::transfer::create_upload(
            watcher.get(), {"127.0.0.1", port, uploader, room, name, file.toUtf8()}));
        return watcher;
    }

    std::unique_ptr<Watcher> download(const char* name, quint16 from, uint roomId = room,
                                      uint uploaderId = uploader)
    {
        auto watcher = std::make_unique<Watcher>();
        watcher->transfer.reset(ferry::transfer::create_download(
            watcher.get(), {"127.0.0.1", from, 2, roomId, name, target.toUtf8()}, uploaderId));
        return watcher;
    }

    QString store() { return server.backend().folder("transfers"); }

    const QTemporaryDir outbox, inbox;
    const QString source = outbox.filePath("讲义.bin");
    const QString target = inbox.filePath("副本.bin");
};

} // namespace

TEST_F(Ferry, FilesArriveByteForByte)
{
    // Each replaces the one before it, at both ends.
    for (const int size : {10 * 1024 * 1024, 64 * 1024 + 1, 0}) {
        const QByteArray bytes = noise(size);
        saveFile(source, bytes);
        const auto up = upload("第1课 %2.bin", source);
        up->expect("complete");
        const auto down = download("第1课 %2.bin", port);
        down->expect("complete");

        EXPECT_TRUE(contentOf(target) == bytes) << size;
        for (const Watcher* watcher : {up.get(), down.get()}) {
            EXPECT_EQ(watcher->missing, 0);
            EXPECT_GT(watcher->reports, size / (1024 * 1024));
        }
    }
}

TEST_F(Ferry, ReportsWhyATransferFailed)
{
    saveFile(source, "data");
    upload("a.txt", source)->expect("complete");

    download("b.txt", port)->expect("error 4");
    download("a.txt", port, otherRoom)->expect("error 4");
    download("a.txt", port, room, 2)->expect("error 4");
    upload("a.txt", outbox.filePath("missing"))->expect("error 3");
    EXPECT_EQ(contentOf(relays().storedFile(room, uploader, "a.txt")), "data");
    server.stop();
    download("a.txt", port)->expect("error 2");
    EXPECT_EQ(filesBelow(inbox.path()), 0);
}

TEST_F(Ferry, NamesCannotLeaveTheStore)
{
    saveFile(source, "data");
    upload("a.txt", source)->expect("complete");
    for (const char* name :
         {"../../../state.db", "../1/a.txt", "..\\a.txt", "/etc/passwd", "C:a.txt", "..", ""}) {
        SCOPED_TRACE(name);
        download(name, port)->expect("error 4");
        upload(name, source)->expect("error 5");
    }
    EXPECT_EQ(filesBelow(store()), 1);
}

TEST_F(Ferry, ABrokenDownloadLeavesWhatWasThere)
{
    saveFile(target, "old");
    RawServer badServer;
    for (const bool overrun : {false, true}) {
        const auto down = download("a.txt", badServer.serverPort());
        QWebSocket* socket = badServer.accept();
        socket->sendBinaryMessage(Packet(files::Type::Begin, {6}).encode());
        socket->sendBinaryMessage(Packet(files::Type::Chunk, {}, "abc").encode());
        ASSERT_SOON(down->missing == 3);
        if (overrun)
            socket->sendBinaryMessage(Packet(files::Type::Chunk, {}, "defg").encode());
        else
            socket->abort();

        down->expect("error 2");
        EXPECT_EQ(contentOf(target), "old");
        EXPECT_EQ(filesBelow(inbox.path()), 1);
    }
}

TEST_F(Ferry, ATransferDeletedHalfWayLeavesNothingAtEitherEnd)
{
    // Too large to be through before the test has seen it start.
    const auto makeLargeFile = [](const QString& path) {
        saveFile(path, {});
        QFile::resize(path, files::maxFileSize);
    };

    makeLargeFile(source);
    auto up = upload("large.bin", source);
    ASSERT_SOON(up->reports > 1);
    up.reset();
    EXPECT_SOON(filesBelow(store()) == 0);

    makeLargeFile(relays().storedFile(room, uploader, "large.bin"));
    auto down = download("large.bin", port);
    ASSERT_SOON(down->reports > 1);
    down.reset();
    EXPECT_EQ(filesBelow(inbox.path()), 0);
}
