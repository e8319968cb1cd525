// The media of one classroom: which are open, who pulls which, and the frames and sound themselves.
#pragma once

#include "wirekit/StreamLink.h"

#include <QHash>
#include <QSet>

namespace devserver {

/// A user's id and one kind of media.
using Medium = QPair<qint32, qint32>;

class RoomStreams : public QObject
{
    Q_OBJECT

public:
    /// Returns the ticket that the user's video and sound lanes must show.
    qint32 addUser(qint32 userId);
    void removeUser(qint32 userId);
    /// Takes over the link when its ticket is right and the user has none on that lane yet.
    bool attach(const wirekit::Endpoint& endpoint, wirekit::Link* link);

    /// The set of a user's open media.
    int openMedia(qint32 userId) const { return m_users.value(userId).openMedia; }
    bool isOpen(const Medium& medium) const { return openMedia(medium.first) & medium.second; }
    void open(const Medium& medium);
    void close(const Medium& medium);
    /// Closes every medium and ends every pull.
    void closeAll();

    /// A pull outlasts its medium, until one of the two users leaves or the class stops.
    void pull(qint32 userId, const Medium& medium);
    void stopPull(qint32 userId, const Medium& medium);

signals:
    void soundPassed(const wirekit::Packet& sound);
    void laneLost(qint32 userId);

private:
    struct User {
        qint32 ticket = 0;
        int openMedia = 0;
        QSet<Medium> pulls;
        wirekit::StreamLink* video = nullptr;
        wirekit::StreamLink* sound = nullptr;
    };

    void onFrame(qint32 senderId, const wirekit::Packet& frame);
    void onSound(qint32 senderId, const wirekit::Packet& sound);
    bool maySend(qint32 senderId, const Medium& medium) const;
    void offerNewestFrame(const User& user, const Medium& medium);

    QHash<qint32, User> m_users;
    /// So that a new pull shows something at once, even of a picture that stands still.
    QHash<Medium, wirekit::Packet> m_newestFrames;
};

} // namespace devserver
