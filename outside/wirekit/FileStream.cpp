#include "wirekit/FileStream.h"

#include <utility>

namespace wirekit::files {
namespace {

constexpr int chunksAhead = 8;

} // namespace

FileStream::FileStream(Link* link) : QObject(link), m_link(link)
{
    connect(link, &Link::received, this, &FileStream::onPacket);
    connect(link, &Link::closed, this, [this] { finish(Outcome::LinkLost); });
}

void FileStream::finish(Outcome outcome)
{
    if (std::exchange(m_finished, true))
        return;
    releaseFile();
    emit finished(outcome);
}

void FileStream::onPacket(const Packet& packet)
{
    if (m_finished)
        return;
    if (packet.is(Type::NotFound, 0))
        finish(Outcome::NotFound);
    else if (packet.is(Type::Refused, 0))
        finish(Outcome::Refused);
    else if (!take(packet))
        m_link->drop();
}

void FileSender::start()
{
    if (m_file.fileName().isEmpty() || !m_file.open(QIODevice::ReadOnly))
        return finish(Outcome::FileFailed);
    m_size = m_file.size();
    if (m_size > maxFileSize)
        return finish(Outcome::Refused);
    m_link->send({Type::Begin, {qint32(m_size)}});
    sendAhead(0);
}

bool FileSender::take(const Packet& packet)
{
    if (!packet.is(Type::Got, 1) || packet.numbers[0] < 0 || packet.numbers[0] > m_sent)
        return false;
    const qint64 confirmed = packet.numbers[0];
    emit progressed(confirmed, m_size);
    if (confirmed == m_size)
        finish(Outcome::Done);
    else
        sendAhead(confirmed);
    return true;
}

void FileSender::sendAhead(qint64 confirmed)
{
    const qint64 chunkSize = maxPayloadSize(Lane::Files);
    while (m_sent < qMin(m_size, confirmed + chunksAhead * chunkSize)) {
        const QByteArray chunk = m_file.read(qMin(chunkSize, m_size - m_sent));
        if (chunk.isEmpty())
            return finish(Outcome::FileFailed);
        m_link->send({Type::Chunk, {}, chunk});
        m_sent += chunk.size();
    }
}

void FileReceiver::start()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (m_path.isEmpty() || !m_file->open(QIODevice::WriteOnly))
        finish(Outcome::FileFailed);
}

bool FileReceiver::take(const Packet& packet)
{
    if (!m_size) {
        if (!packet.is(Type::Begin, 1) || packet.numbers[0] < 0 || packet.numbers[0] > maxFileSize)
            return false;
        m_size = packet.numbers[0];
        store({});
        return true;
    }
    if (!packet.is(Type::Chunk, 0) || packet.payload.size() > *m_size - m_stored)
        return false;
    store(packet.payload);
    return true;
}

void FileReceiver::store(const QByteArray& bytes)
{
    m_stored += bytes.size();
    const bool whole = m_stored == *m_size;
    if (m_file->write(bytes) != bytes.size() || (whole && !m_file->commit()))
        return finish(Outcome::FileFailed);
    m_link->send({Type::Got, {qint32(m_stored)}});
    emit progressed(m_stored, *m_size);
    if (whole)
        finish(Outcome::Done);
}

} // namespace wirekit::files
