// The file server: keeps what users send into a room, as <store>/<room>/<uploader>/<name>.
#pragma once

#include "wirekit/Link.h"

namespace devserver {

class FileRelay : public QObject
{
    Q_OBJECT

public:
    explicit FileRelay(const QString& storeDir) : m_storeDir(storeDir) {}

    /// Takes over the link, which carries one transfer.
    void accept(const wirekit::Endpoint& endpoint, wirekit::Link* link);
    /// Empty unless `name` is a plain file name.
    QString pathOf(uint roomId, uint uploaderId, const QString& name) const;

private:
    void startTransfer(const wirekit::Endpoint& endpoint, wirekit::Link* link,
                       const wirekit::Packet& opening);

    const QString m_storeDir;
};

} // namespace devserver
