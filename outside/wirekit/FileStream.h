// How a file crosses a link, in either direction: libferry and the file relay each use both halves.
#pragma once

#include "wirekit/Link.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace wirekit::files {

enum class Type : quint8 {
    Put = 1,  ///< opens an upload: the file's name
    Get,      ///< opens a download: {uploader} and the file's name
    Begin,    ///< {size}
    Chunk,    ///< the next bytes
    Got,      ///< {bytes so far}; the full size says that the file is in its place
    NotFound, ///< from the relay, in place of the file
    Refused,  ///< from the relay, at any time
};

constexpr qint64 maxFileSize = 1024 * 1024 * 1024;

enum class Outcome { Done, LinkLost, FileFailed, NotFound, Refused };

/// One half of a transfer, a child of its link. It holds its file only until it has finished.
class FileStream : public QObject
{
    Q_OBJECT

public:
    /// Connect the signals first: it may finish at once.
    virtual void start() = 0;

signals:
    void progressed(qint64 done, qint64 total);
    /// Comes once.
    void finished(wirekit::files::Outcome outcome);

protected:
    explicit FileStream(Link* link);

    /// False for a packet that has no place here.
    virtual bool take(const Packet& packet) = 0;
    virtual void releaseFile() = 0;
    void finish(Outcome outcome);

    Link* m_link;

private:
    void onPacket(const Packet& packet);

    bool m_finished = false;
};

/// Reads only as far ahead as the receiver has confirmed, so a file is never in memory as a whole.
class FileSender : public FileStream
{
public:
    FileSender(Link* link, const QString& path) : FileStream(link), m_file(path) {}

    void start() override;

private:
    bool take(const Packet& packet) override;
    void releaseFile() override { m_file.close(); }
    void sendAhead(qint64 confirmed);

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_sent = 0;
};

/// Writes beside the target and renames at the end, so the target is whole or untouched.
class FileReceiver : public FileStream
{
public:
    FileReceiver(Link* link, const QString& path) : FileStream(link), m_path(path) {}

    void start() override;

private:
    bool take(const Packet& packet) override;
    void releaseFile() override { m_file.reset(); }
    void store(const QByteArray& bytes);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::optional<qint64> m_size;
    qint64 m_stored = 0;
};

} // namespace wirekit::files
