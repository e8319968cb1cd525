/*
 * Carries a recording from Waiting through Running and Finishing to Stored or Failed. Packets and
 * sound arrive on the object's own thread, and record() posts them as steps to the encoder's
 * thread, which alone touches the movie while it runs. Results come back through queued calls, so
 * m_state needs no lock.
 */
#include "devserver/recorder/Recording.h"

#include "wirekit/RecordingProtocol.h"

#include <QFile>

using namespace wirekit;
using recording::Type;

namespace devserver {
namespace {

constexpr int pulseMs = 500;

/// A field of "nfrName=…,uiId=…,niId=…,ciId=…".
QString noticeField(const QString& notice, const QString& name)
{
    for (const QString& field : notice.split(',')) {
        // Only the first "=" separates, so "nfrName=a=b" gives "a=b".
        if (field.section('=', 0, 0) == name)
            return field.section('=', 1);
    }
    return {};
}

} // namespace

Recording::Recording(const Endpoint& endpoint, Link* link, const QString& file, Store store, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_link(link), m_file(file), m_store(std::move(store))
{
    m_link->setParent(this);
    connect(m_link, &Link::received, this, &Recording::receive);
    // While Finishing, the encoder still owes a call to store(), which then does the deleting.
    connect(m_link, &Link::closed, this, [this] {
        m_connected = false;
        if (m_state != State::Finishing)
            deleteLater();
    });
    // The movie goes on while nobody speaks or draws.
    connect(&m_pulse, &QTimer::timeout, this, [this] { record([](LessonMovie&) {}); });

    // The movie is created where it is used. The client hears Ready only once the file could be
    // opened, and is dropped otherwise.
    m_encoder.post([this] {
        m_movie = LessonMovie::create(m_file);
        QMetaObject::invokeMethod(this, [this, isReady = m_movie != nullptr] {
            if (isReady)
                m_link->send(Type::Ready);
            else
                m_link->drop();
        });
    });
}

Recording::~Recording()
{
    // Has to come first, so that no step is using the movie when it is reset.
    m_encoder.stop();
    m_movie.reset();
    if (m_state != State::Stored)
        QFile::remove(m_file);
}

void Recording::hear(uint roomId, uint userId, int medium, const QByteArray& pcm, int channels, int rate)
{
    if (roomId == m_endpoint.roomId)
        record([=](LessonMovie& movie) { movie.addSound(userId, medium, {rate, channels}, pcm); });
}

void Recording::receive(const Packet& packet)
{
    // A second Start matches no branch and drops the link, whereas a picture outside Running is
    // merely ignored by record().
    if (packet.is(Type::Start, 0) && m_state == State::Waiting) {
        m_state = State::Running;
        m_clock.start();
        m_pulse.start(pulseMs);
    } else if (packet.is(Type::Picture, 0)) {
        record([jpeg = packet.payload](LessonMovie& movie) { movie.showPicture(jpeg); });
    } else if (packet.is(Type::Finish, 0) && m_state == State::Running) {
        finish(QString::fromUtf8(packet.payload));
    } else {
        m_link->drop();
    }
}

void Recording::finish(const QString& notice)
{
    // Nobody files a recording in somebody else's cloud disk.
    const QString name = noticeField(notice, "nfrName");
    // A missing uiId reads as 0.
    if (name.isEmpty() || noticeField(notice, "uiId").toUInt() != m_endpoint.userId)
        return m_link->drop();

    // Has to be posted before m_state changes, because record() ignores everything outside
    // Running. The answer waits in this thread's event queue, so store() finds the state already
    // at Finishing.
    record([this, name](LessonMovie& movie) {
        QMetaObject::invokeMethod(this,
                                  [this, name, isComplete = movie.finish()] { store(name, isComplete); });
    });
    m_state = State::Finishing;
    m_link->send(Type::Finished);
}

void Recording::store(const QString& name, bool isComplete)
{
    // An incomplete movie is never offered to m_store.
    m_state = isComplete && m_store(name) ? State::Stored : State::Failed;
    if (!m_connected)
        deleteLater();
    else if (m_state == State::Stored)
        m_link->send(Type::Stored);
    else
        m_link->drop();
}

void Recording::record(std::function<void(LessonMovie&)> step)
{
    if (m_state != State::Running)
        return;
    // The time is taken here and not on the encoder's thread, so a step that waits behind slow
    // encoding still lands at the moment it happened.
    m_encoder.post([this, step = std::move(step), now = m_clock.elapsed()] {
        if (!m_movie)
            return;
        m_movie->advanceTo(now);
        step(*m_movie);
    });
}

} // namespace devserver
