// One teacher's connection to the recorder, and the recording that it makes.
#pragma once

#include "devserver/recorder/LessonMovie.h"
#include "wirekit/LibraryThread.h"
#include "wirekit/Link.h"

#include <QElapsedTimer>

namespace devserver {

/// Lives on the relay thread, encodes on a thread of its own, and deletes itself when the connection has
/// ended and nothing is left to store. The file goes with it unless it was stored.
class Recording : public QObject
{
    Q_OBJECT

public:
    /// Files the complete recording under a name; false when that failed. Called on the relay thread.
    using Store = std::function<bool(const QString& name)>;

    /// Takes over the link.
    Recording(const wirekit::Endpoint& endpoint, wirekit::Link* link, const QString& file, Store store,
              QObject* parent);
    ~Recording() override;

    /// Takes the sound of any room, and keeps that of its own.
    void hear(uint roomId, uint userId, int medium, const QByteArray& pcm, int channels, int rate);

private:
    enum class State { Waiting, Running, Finishing, Stored, Failed };

    void receive(const wirekit::Packet& packet);
    void finish(const QString& notice);
    void store(const QString& name, bool isComplete);
    /// Has the encoder's thread bring the movie up to this moment and then do `step`.
    void record(std::function<void(LessonMovie&)> step);

    const wirekit::Endpoint m_endpoint;
    wirekit::Link* const m_link;
    const QString m_file;
    const Store m_store;
    State m_state = State::Waiting;
    bool m_connected = true;
    QElapsedTimer m_clock;
    QTimer m_pulse;

    std::unique_ptr<LessonMovie> m_movie; ///< used on the encoder's thread only
    wirekit::LibraryThread m_encoder{"recorder"};
};

} // namespace devserver
