/*
 * Runs one classroom by turning the members' requests into changes of its state and into events
 * for the others. A link comes in through enter, and its packets then go to onRequest, which calls
 * a handler and often acknowledges with the code it returns. The giver, speaker, scene and video
 * mode are kept here, while open media and pulls are kept in the streams, so a change such as the
 * end of a class must touch both. Whoever leaves, by whatever way, passes through remove, which
 * undoes what that user held.
 */
#include "devserver/relays/Room.h"

#include "sigwire/Media.h"
#include "wirekit/ClassProtocol.h"

#include <utility>

using namespace sigwire;
using namespace wirekit;
using namespace wirekit::classroom;

namespace devserver {

Room::Room(QObject* parent) : QObject(parent)
{
    // Losing the video or sound lane takes the user out of the room altogether, just like losing
    // the main link.
    connect(&m_streams, &RoomStreams::laneLost, this, &Room::leave);
}

void Room::enter(const Endpoint& endpoint, Link* link)
{
    const qint32 userId = endpoint.userId;
    // Uses remove and not leave, so that a lone member who reconnects does not make the room
    // report itself empty. To the others it looks like leaving and entering again, and a giver's
    // class ends.
    if (m_members.contains(userId))
        remove(userId);

    link->setParent(this);
    connect(link, &Link::received, this, [=](const Packet& request) { onRequest(userId, request); });
    connect(link, &Link::closed, this, [=] { leave(userId); });

    const int devices = endpoint.devices & allDevices;
    // Told before the insert, so the newcomer does not hear of their own entry. The welcome needs
    // the insert, since tell finds links through the member table.
    tellAll({Event::UserEntered, {userId, devices}});
    m_members.insert(userId, {link, devices});
    welcome(userId, m_streams.addUser(userId));
}

void Room::welcome(qint32 userId, qint32 ticket)
{
    // Both lists are flat pairs: a user 7 with devices 3 adds 7, 3 to the first. The second pairs
    // a user with the set of their open media.
    QVector<qint32> users;
    QVector<qint32> media;
    for (auto other = m_members.cbegin(); other != m_members.cend(); ++other) {
        if (other.key() != userId)
            users << other.key() << other->devices;
        if (const int open = m_streams.openMedia(other.key()))
            media << other.key() << open;
    }
    tell(userId, {Event::Entered, {ticket, isClassRunning() ? ClassRunning : NoClass, m_scene}});
    tell(userId, {Event::UserList, users});
    tell(userId, {Event::MediaList, media});
    if (!isClassRunning())
        return;

    // A latecomer gets the state of a running class as events. The holder is 0 when the speaking
    // right is free.
    tell(userId, {Event::ClassStarted, {m_giver, m_scene}});
    tell(userId, {Event::TagHolder, {m_speaker}});
    if (m_scene == Teaching)
        tell(userId, {Event::VideoModeSet, videoModePairs()});
}

void Room::leave(qint32 userId)
{
    remove(userId);
    if (m_members.isEmpty())
        emit emptied();
}

void Room::remove(qint32 userId)
{
    // The user must be a member, as take would give a null link otherwise. Taking the entry out
    // first keeps the events below from going to the one who leaves.
    Link* link = m_members.take(userId).link;
    // Without this the closing link could call leave a second time. Deletion is deferred because
    // this may run inside one of the link's own signals.
    link->disconnect(this);
    link->deleteLater();

    // Comes before removeUser, which would close the media too, but without telling anybody.
    for (const Media media : allMedia)
        closeMedium({userId, media});
    m_streams.removeUser(userId);
    // Before the right is released: the giver takes it back on seeing its holder leave.
    tellAll({Event::UserLeft, {userId}});
    if (userId == m_giver)
        stopClass(userId);
    else if (userId == m_speaker)
        releaseTag();
}

void Room::onRequest(qint32 userId, const Packet& request)
{
    // The cases below index the numbers without looking at their count, so they rely on this
    // check.
    if (!isRequest(request))
        return m_members[userId].link->drop();

    const QVector<qint32>& n = request.numbers;
    switch (Request(request.type)) {
    case Request::SetDevices:
        return setDevices(userId, n[0]);
    case Request::OpenMedia:
        return openMedium(userId, {n[0], n[1]});
    case Request::CloseMedia:
        if (mayControl(userId, {n[0], n[1]}))
            closeMedium({n[0], n[1]});
        return;
    case Request::Pull:
        return m_streams.pull(userId, {n[0], n[1]});
    case Request::StopPull:
        return m_streams.stopPull(userId, {n[0], n[1]});
    case Request::StartClass:
        // The handler runs while the acknowledgement is being built, so the others' events are
        // sent before the asker's answer. The same holds for the other cases of this form.
        return tell(userId, {Event::StartClassAck, {startClass(userId, n[0])}});
    case Request::StopClass:
        return tell(userId, {Event::StopClassAck, {stopClass(userId)}});
    case Request::StartTag:
        return tell(userId, {Event::StartTagAck, {startTag(userId)}});
    case Request::StopTag:
        return tell(userId, {Event::StopTagAck, {stopTag(userId, n[0])}});
    case Request::SendTo:
        return tell(n[0], {Event::SentTo, {userId}, request.payload});
    case Request::SendAll:
        tellAll({Event::SentAll, {userId}, request.payload}, userId);
        return tell(userId, {Event::SendAllAck, {userId}, request.payload});
    case Request::GetGiver:
        return tell(userId, {Event::Giver, {isClassRunning() ? Ok : NoClassRunning, m_giver}});
    case Request::SetScene:
        return tell(userId, {Event::SetSceneAck, {setScene(userId, n[0])}});
    case Request::GetScene:
        tell(userId, {Event::Scene, {m_scene}});
        return restoreBigArea(userId);
    case Request::SetVideoMode:
        return tell(userId, {Event::SetVideoModeAck, {setVideoMode(userId, n)}});
    case Request::GetVideoMode:
        return tell(userId, {Event::VideoMode, videoModePairs()});
    case Request::Logout:
        // Must precede leave, after which tell no longer finds the link.
        tell(userId, Event::LogoutAck);
        return leave(userId);
    }
}

void Room::setDevices(qint32 userId, int devices)
{
    m_members[userId].devices = devices & allDevices;
    for (const Media media : allMedia) {
        // Taking a device away closes its medium, while a share, not being a device, stays open.
        if (isDevice(media) && !(devices & media))
            closeMedium({userId, media});
    }
}

bool Room::mayControl(qint32 userId, const Medium& medium) const
{
    // Devices obey their owner and the giver, a share only its owner. With giver 5, user 5 may
    // switch a device of user 7 but not end 7's share.
    const bool isOwn = medium.first == userId;
    return isDevice(medium.second) ? isOwn || userId == m_giver : isOwn && medium.second == Share;
}

void Room::openMedium(qint32 userId, const Medium& medium)
{
    // For a share, mayControl has already made sure that the asker is the owner, so presents can
    // be asked about the asker. A device must be one the owner has and be closed still; an owner
    // who is not in the room counts as having none.
    if (!isClassRunning() || !mayControl(userId, medium))
        return;
    // A share is announced again when it is open already: it has just been cleared from everybody's screen.
    const bool available = medium.second == Share ? presents(userId)
                                                  : (m_members.value(medium.first).devices & medium.second) &&
                                                        !m_streams.isOpen(medium);
    if (!available)
        return;
    m_streams.open(medium);
    tellAll({Event::MediaOpened, {medium.first, medium.second}});
}

void Room::closeMedium(const Medium& medium)
{
    // Closing twice is harmless: the second call tells nobody.
    if (!m_streams.isOpen(medium))
        return;
    m_streams.close(medium);
    m_videoMode.removeAll(medium);
    tellAll({Event::MediaClosed, {medium.first, medium.second}});
}

Code Room::startClass(qint32 userId, int scene)
{
    // Holds for the giver too, who cannot start a running class again.
    if (isClassRunning())
        return AlreadyTaken;
    if (!isScene(scene))
        return NotAllowed;
    m_giver = userId;
    m_scene = scene;
    tellAll({Event::ClassStarted, {userId, scene}}, userId);
    return Ok;
}

Code Room::stopClass(qint32 userId)
{
    if (userId != m_giver)
        return isClassRunning() ? NotAllowed : NoClassRunning;
    // The order matters to the clients: they hear that the speaking right ended before they hear
    // that the class did. Closing the media sends no events of its own, so ClassStopped has to
    // stand for them all.
    releaseTag();
    m_streams.closeAll();
    m_videoMode.clear();
    m_giver = nobody;
    tellAll({Event::ClassStopped, {userId}}, userId);
    return Ok;
}

Code Room::startTag(qint32 userId)
{
    if (!isClassRunning())
        return NoClassRunning;
    // A free right goes to whoever asks, a held one only to the giver or the holder. If 7 holds it
    // and giver 5 asks, the others hear TagStopped for 7, then TagStarted for 5; user 8 would get
    // AlreadyTaken.
    if (m_speaker != nobody && !presents(userId))
        return AlreadyTaken;
    if (m_speaker != userId)
        releaseTag(userId);
    m_speaker = userId;
    tellAll({Event::TagStarted, {userId}}, userId);
    return Ok;
}

Code Room::stopTag(qint32 userId, qint32 holderId)
{
    // The asker must name the present holder, so a late request about 7 does not take the right
    // from 8. The check for nobody keeps 0 from matching a free right.
    if (!presents(userId) || holderId == nobody || holderId != m_speaker)
        return NotAllowed;
    releaseTag(userId);
    return Ok;
}

Code Room::setScene(qint32 userId, int scene)
{
    // Without a class the giver is nobody, so this refuses as well.
    if (userId != m_giver || !isScene(scene))
        return NotAllowed;
    m_scene = scene;
    m_videoMode.clear();
    tellAll({Event::SceneSet, {scene}}, userId);
    return Ok;
}

Code Room::setVideoMode(qint32 userId, const QVector<qint32>& pairs)
{
    if (!presents(userId))
        return NotAllowed;
    // The list replaces the old one whole, and an empty one clears it. It must hold an even count,
    // since the loop reads two numbers at a time.
    m_videoMode.clear();
    for (int i = 0; i < pairs.size(); i += 2)
        m_videoMode.append({pairs[i], pairs[i + 1]});
    tellAll({Event::VideoModeSet, pairs}, userId);
    return Ok;
}

void Room::releaseTag(qint32 toldByAck)
{
    // The exchange frees the right before the event goes out, yet the event still names the former
    // holder. The user in toldByAck is left out, as the acknowledgement tells them.
    if (m_speaker != nobody)
        tellAll({Event::TagStopped, {std::exchange(m_speaker, nobody)}}, toldByAck);
}

/// A client that learns the scene empties its big-video area, so it is told again what belongs there.
void Room::restoreBigArea(qint32 userId)
{
    if (m_scene == Teaching && !m_videoMode.isEmpty())
        tell(userId, {Event::VideoModeSet, videoModePairs()});
    for (const qint32 sharerId : m_members.keys()) {
        if (sharerId != userId && m_streams.isOpen({sharerId, Share}))
            tell(userId, {Event::MediaOpened, {sharerId, Share}});
    }
}

QVector<qint32> Room::videoModePairs() const
{
    QVector<qint32> pairs;
    for (const Medium& medium : m_videoMode)
        pairs << medium.first << medium.second;
    return pairs;
}

void Room::tell(qint32 userId, const Packet& event)
{
    // An id that is not in the room gives a null link and the event is dropped, so SendTo may name
    // somebody who has just left.
    if (Link* link = m_members.value(userId).link)
        link->send(event);
}

void Room::tellAll(const Packet& event, qint32 except)
{
    for (auto member = m_members.cbegin(); member != m_members.cend(); ++member) {
        if (member.key() != except)
            member->link->send(event);
    }
}

} // namespace devserver
