/*
 * Passes the frames and sound of one classroom from its senders' lanes to the others'. A user is
 * added first, and the ticket from that lets their video and sound lanes attach. Frames go only to
 * those who pull the medium, by way of the newest frame kept for it; sound goes to all other users
 * with a sound lane. Both pass only while their medium is open. A user's entry must exist before
 * open, pull or stopPull, as their lookups would create a blank one.
 */
#include "devserver/relays/RoomStreams.h"

#include "sigwire/Media.h"

#include <QRandomGenerator>

using namespace wirekit;

namespace devserver {
namespace {

Medium sourceOf(const Packet& packet)
{
    return {packet.numbers[0], packet.numbers[1]};
}

} // namespace

qint32 RoomStreams::addUser(qint32 userId)
{
    // Starts at 1, so that no ticket equals the 0 of a blank entry.
    return m_users[userId].ticket =
               QRandomGenerator::system()->bounded(1, std::numeric_limits<qint32>::max());
}

void RoomStreams::removeUser(qint32 userId)
{
    for (const sigwire::Media media : sigwire::allMedia) {
        close({userId, media});
        for (User& user : m_users)
            user.pulls.remove({userId, media});
    }

    const User gone = m_users.take(userId);
    for (StreamLink* lane : {gone.video, gone.sound}) {
        if (lane) {
            // A lane that closes after this must not report the loss of a user who is already
            // gone.
            lane->disconnect(this);
            lane->deleteLater();
        }
    }
}

bool RoomStreams::attach(const Endpoint& endpoint, Link* link)
{
    const qint32 userId = endpoint.userId;
    const auto user = m_users.find(userId);
    // On false the link stays with the caller.
    if (user == m_users.end() || user->ticket != endpoint.ticket)
        return false;
    const bool isVideo = endpoint.lane == Lane::Video;
    StreamLink*& lane = isVideo ? user->video : user->sound;
    if (lane)
        return false;

    lane = new StreamLink(endpoint.lane, link, this);
    connect(lane, &StreamLink::closed, this, [=] { emit laneLost(userId); });
    connect(lane, &StreamLink::received, this,
            [=](const Packet& packet) { isVideo ? onFrame(userId, packet) : onSound(userId, packet); });
    if (isVideo) {
        // Pulls may have come before the lane did, and a still picture would send no further frame
        // to fill them.
        for (const Medium& medium : qAsConst(user->pulls))
            offerNewestFrame(*user, medium);
    }
    return true;
}

void RoomStreams::open(const Medium& medium)
{
    // Each kind is a bit of the set: with 1 open, opening 2 gives 3, and closing 2 gives 1 again.
    m_users[medium.first].openMedia |= medium.second;
}

void RoomStreams::close(const Medium& medium)
{
    if (!isOpen(medium))
        return;
    m_users[medium.first].openMedia &= ~medium.second;
    // Otherwise a pull after reopening would first show a picture from before the close.
    m_newestFrames.remove(medium);
    for (const User& user : qAsConst(m_users)) {
        if (user.video)
            user.video->discard(medium.first, medium.second);
    }
}

void RoomStreams::closeAll()
{
    for (const qint32 userId : m_users.keys()) {
        // Closing alone leaves pulls in place, so they are cleared here.
        m_users[userId].pulls.clear();
        for (const sigwire::Media media : sigwire::allMedia)
            close({userId, media});
    }
}

void RoomStreams::pull(qint32 userId, const Medium& medium)
{
    // The medium need not be open yet: the pull waits for its first frame.
    if (!m_users.contains(medium.first) || !sigwire::isVideo(medium.second))
        return;
    User& user = m_users[userId];
    user.pulls.insert(medium);
    offerNewestFrame(user, medium);
}

void RoomStreams::stopPull(qint32 userId, const Medium& medium)
{
    User& user = m_users[userId];
    if (user.pulls.remove(medium) && user.video)
        user.video->discard(medium.first, medium.second);
}

void RoomStreams::onFrame(qint32 senderId, const Packet& frame)
{
    const Medium medium = sourceOf(frame);
    // Drops frames sent in another user's name and those that arrive after the close.
    if (!sigwire::isVideo(medium.second) || !maySend(senderId, medium))
        return;
    // Kept even when nobody pulls, for the pulls still to come.
    m_newestFrames.insert(medium, frame);
    for (const User& user : qAsConst(m_users)) {
        if (user.pulls.contains(medium))
            offerNewestFrame(user, medium);
    }
}

void RoomStreams::onSound(qint32 senderId, const Packet& sound)
{
    const Medium medium = sourceOf(sound);
    if (!sigwire::isSound(medium.second) || !maySend(senderId, medium))
        return;
    for (auto user = m_users.cbegin(); user != m_users.cend(); ++user) {
        if (user.key() != senderId && user->sound)
            user->sound->offer(sound);
    }
    emit soundPassed(sound);
}

bool RoomStreams::maySend(qint32 senderId, const Medium& medium) const
{
    return medium.first == senderId && isOpen(medium);
}

void RoomStreams::offerNewestFrame(const User& user, const Medium& medium)
{
    if (user.video && m_newestFrames.contains(medium))
        user.video->offer(m_newestFrames.value(medium));
}

} // namespace devserver
