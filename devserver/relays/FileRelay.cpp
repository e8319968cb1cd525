/*
 * Handles one transfer for each link: the first packet says whether to put or get a file, and a
 * stream then does the rest. Files lie in folders by room and uploader.
 */
#include "devserver/relays/FileRelay.h"

#include "wirekit/FileStream.h"

#include <QDir>
#include <QRegularExpression>

using namespace wirekit;
using namespace wirekit::files;

namespace devserver {
namespace {

/// By the rules of both systems: no folder, no drive, no control character, and no dot or blank at the end.
bool isPlainName(const QString& name)
{
    // "a.txt" passes; "a/b", "..", "notes." and an empty name do not.
    static const QRegularExpression plain(R"(\A[^/\\:\x00-\x1f]*[^/\\:\x00-\x1f. ]\z)");
    return plain.match(name).hasMatch();
}

/// Tells the client `refusal` when the stream cannot use its file.
void run(FileStream* stream, Link* link, Type refusal)
{
    QObject::connect(stream, &FileStream::finished, link, [link, refusal](Outcome outcome) {
        if (outcome == Outcome::FileFailed || outcome == Outcome::Refused)
            link->send(refusal);
    });
    stream->start();
}

} // namespace

void FileRelay::accept(const Endpoint& endpoint, Link* link)
{
    link->setParent(this);
    connect(link, &Link::closed, link, &QObject::deleteLater);
    connect(link, &Link::received, this, [=](const Packet& opening) {
        // Only the first packet is an opening; those that follow belong to the stream.
        disconnect(link, &Link::received, this, nullptr);
        startTransfer(endpoint, link, opening);
    });
}

QString FileRelay::pathOf(uint roomId, uint uploaderId, const QString& name) const
{
    if (!isPlainName(name))
        return {};
    // Room 12, uploader 7 and "a.txt" give "12/7/a.txt" in the store. The name is appended last,
    // so a "%1" in it stays as it is.
    return QDir(m_storeDir).filePath(QString("%1/%2/").arg(roomId).arg(uploaderId) + name);
}

void FileRelay::startTransfer(const Endpoint& endpoint, Link* link, const Packet& opening)
{
    const QString name = QString::fromUtf8(opening.payload);
    if (opening.is(Type::Put, 0)) {
        // The uploader is the user of the connection, so nobody puts files under another's number.
        const QString path = pathOf(endpoint.roomId, endpoint.userId, name);
        if (!path.isEmpty())
            QDir().mkpath(QFileInfo(path).path());
        run(new FileReceiver(link, path), link, Type::Refused);
    } else if (opening.is(Type::Get, 1)) {
        // The packet names the uploader, but the room is the connection's own.
        run(new FileSender(link, pathOf(endpoint.roomId, opening.numbers[0], name)), link, Type::NotFound);
    } else {
        link->drop();
    }
}

} // namespace devserver
