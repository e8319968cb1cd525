// One classroom: who is in it, the class, the scene, the speaking right and the video mode. The order in
// which it tells things matters to the clients; docs/relays.md gives the reasons.
#pragma once

#include "devserver/relays/RoomStreams.h"
#include "sigwire/sigwire.h"

#include <QMap>

namespace devserver {

class Room : public QObject
{
    Q_OBJECT

public:
    explicit Room(QObject* parent);

    /// Takes over the link. It replaces an earlier one of the same user.
    void enter(const wirekit::Endpoint& endpoint, wirekit::Link* link);
    RoomStreams& streams() { return m_streams; }

signals:
    void emptied();

private:
    static constexpr qint32 nobody = 0;

    struct Member {
        wirekit::Link* link = nullptr;
        int devices = 0;
    };

    void welcome(qint32 userId, qint32 ticket);
    void leave(qint32 userId);
    void remove(qint32 userId);
    void onRequest(qint32 userId, const wirekit::Packet& request);

    void setDevices(qint32 userId, int devices);
    bool mayControl(qint32 userId, const Medium& medium) const;
    void openMedium(qint32 userId, const Medium& medium);
    void closeMedium(const Medium& medium);

    // Each tells the others what changed, and returns the code of the acknowledgement.
    sigwire::Code startClass(qint32 userId, int scene);
    sigwire::Code stopClass(qint32 userId);
    sigwire::Code startTag(qint32 userId);
    sigwire::Code stopTag(qint32 userId, qint32 holderId);
    sigwire::Code setScene(qint32 userId, int scene);
    sigwire::Code setVideoMode(qint32 userId, const QVector<qint32>& pairs);

    void releaseTag(qint32 toldByAck = nobody);
    void restoreBigArea(qint32 userId);
    QVector<qint32> videoModePairs() const;

    bool isClassRunning() const { return m_giver != nobody; }
    bool presents(qint32 userId) const { return userId == m_giver || userId == m_speaker; }
    void tell(qint32 userId, const wirekit::Packet& event);
    void tellAll(const wirekit::Packet& event, qint32 except = nobody);

    QMap<qint32, Member> m_members;
    RoomStreams m_streams;
    qint32 m_giver = nobody;
    qint32 m_speaker = nobody;
    int m_scene = sigwire::Tutoring;
    QVector<Medium> m_videoMode;
};

} // namespace devserver
