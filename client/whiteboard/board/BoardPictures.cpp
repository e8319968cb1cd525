/*
 * Keeps pictures as files in a temporary folder, sorted by room and uploader, and runs the
 * transfers that fill it or send from it. Every access to a kept picture takes its path from
 * fileOf, so an unusable name yields an empty path. Answers arrive later through connections whose
 * context is m_running, which is how cancel() silences them all at once.
 */
#include "whiteboard/board/BoardPictures.h"

#include "foundation/gates/SafePath.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/net/NAManager.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "foundation/transfer/PictureSuffix.h"
#include "foundation/transfer/UploadZk.h"

#include <QDir>
#include <QTimer>
#include <QUuid>

namespace board {

namespace {

/// The board waits for its transfers, so none may take longer than this, however it gets on.
constexpr int transferTimeoutMs = 30'000;

// Room 0 falls back to the room that is current at the time of the call.
int roomOf(const PictureRef& picture)
{
    return picture.roomId != 0 ? picture.roomId : session().currentRoomId;
}

QString uniqueName()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// Ends a transfer from inside its own report, and silences it.
void discard(QObject* transfer)
{
    // The transfer is still emitting, so it may only be deleted later. Disconnecting it first
    // keeps a second report from calling `done` again.
    transfer->disconnect();
    transfer->deleteLater();
}

} // namespace

QString workFolder()
{
    const QString folder = session().appDataDir + "graffiti_temp/";
    QDir().mkpath(folder);
    return folder;
}

// QTemporaryDir replaces the X's, so each board gets a folder of its own, and removes it at the
// end. Members are destroyed in reverse order, so the transfers in m_running go before the folder
// does.
BoardPictures::BoardPictures(QObject* parent)
    : QObject(parent), m_folder(workFolder() + "board-XXXXXX"), m_running(std::make_unique<QObject>())
{}

void BoardPictures::cancel()
{
    m_running = std::make_unique<QObject>();
}

QImage BoardPictures::kept(const PictureRef& picture) const
{
    const QString file = fileOf(picture);
    // An empty path does not exist either, so a refused name also gives a null picture.
    return QFile::exists(file) ? loadPicture(file).toImage() : QImage();
}

void BoardPictures::download(const PictureRef& picture, const std::function<void(const QImage&)>& done)
{
    auto* download = new DownloadZk(roomOf(picture), picture.uploaderId, fileOf(picture), m_running.get());
    auto* deadline = new QTimer(download);
    // Completion and deadline share this ending, and whichever comes first shuts out the other.
    // Success is judged by whether the file can be loaded, not by what the transfer reports.
    const auto finish = [this, download, deadline, picture, done] {
        deadline->stop();
        discard(download);
        done(kept(picture));
    };
    connect(download, &DownloadZk::signal_DownloadComplete, m_running.get(), finish);
    connect(deadline, &QTimer::timeout, m_running.get(), finish);
    deadline->start(transferTimeoutMs);
}

std::optional<PictureRef> BoardPictures::adopt(const QString& localFile)
{
    if (loadPicture(localFile).isNull())
        return std::nullopt;

    PictureRef picture{PictureFile, uniqueName() + ".png", session().uiId};
    const QString copy = fileOf(picture);
    // QFile::copy neither creates folders nor overwrites a file, so the folder is made first and
    // the name has to be new.
    if (copy.isEmpty() || !QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(localFile, copy))
        return std::nullopt;
    // The ".png" was only provisional; the reference takes the name of the file as
    // fixPictureSuffix returns it.
    picture.name = QFileInfo(fixPictureSuffix(copy)).fileName();
    return picture;
}

void BoardPictures::upload(const PictureRef& picture, const std::function<void(bool)>& done)
{
    auto* upload = new UploadZk(roomOf(picture), fileOf(picture), m_running.get(), transferTimeoutMs);
    connect(upload, &UploadZk::signal_UploadComplete, m_running.get(), [done](UploadZk* finished, bool ok) {
        discard(finished);
        done(ok);
    });
}

void BoardPictures::adoptAddress(const QString& address,
                                 const std::function<void(std::optional<PictureRef>)>& done)
{
    auto* request = new NAManager;
    connect(request, NAManager::fileReply, m_running.get(), [this, done](const QString& file) {
        const auto picture = adopt(file);
        // adopt() has made its own copy or refused the file, so the download is no longer needed
        // either way.
        QFile::remove(file);
        done(picture);
    });
    connect(request, NAManager::pictureReply, m_running.get(), [done] { done(std::nullopt); });
    request->request(address, {}, NAManager::Download, nullptr, m_folder.filePath(uniqueName()));
}

QString BoardPictures::fileOf(const PictureRef& picture) const
{
    // The name is checked before it becomes part of a path. Room 7, uploader 42 and "a.png" give
    // "7/42/a.png" in the folder.
    if (!m_folder.isValid() || !isSafeFileName(picture.fileName()))
        return {};
    return m_folder.filePath(QString("%1/%2/").arg(roomOf(picture)).arg(picture.uploaderId) +
                             picture.fileName());
}

} // namespace board
