// Lets a test see what the server was asked, and spoil or delay the answers. Safe on any thread.
#pragma once

#include "devserver/core/Call.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace devserver {

/// Calls are named as in `Call::name`: "course.joinClass", "upload", "download". A fault stays until
/// `restore`, and a spoilt call does not reach its handler.
class Faults
{
public:
    struct Answer {
        int status = 200;
        QByteArray bytes;
    };

    /// Answers with HTTP 500, which the client takes as a network failure.
    void fail(const QString& name);
    /// Answers with this text as "msg".
    void refuse(const QString& name, const QString& msg);
    /// Answers with success and this "body".
    void answerBody(const QString& name, const QJsonValue& body);
    void answerBytes(const QString& name, const QByteArray& bytes);

    /// Holds every such call until `release` or `restore`; it is listed by `received` meanwhile.
    void stall(const QString& name);
    /// Holds only the next one, so that later calls overtake it.
    void stallNext(const QString& name);
    void release(const QString& name);
    void restore(const QString& name);

    /// Changes what a call would answer, given its name and the bytes that it would send.
    using Garbler = std::function<QByteArray(const QString& name, const QByteArray& answer)>;
    /// Passes every service's answer through `garbler`, on the server's threads; an empty one ends that.
    void garble(Garbler garbler);

    /// The calls of that name so far, oldest first.
    QVector<Call> received(const QString& name) const;
    int count(const QString& name) const { return received(name).size(); }
    /// The parameters of the latest call of that name; empty when there was none.
    QJsonObject lastParams(const QString& name) const;

    // The server's side.
    void setRecording(bool on);
    /// Notes the call and waits while it is stalled. Returns the answer that was laid down when it arrived.
    std::optional<Answer> intercept(const Call& call);
    /// The answer as it goes out.
    QByteArray garbled(const QString& name, const QByteArray& answer) const;
    /// Lets every stalled call go, now and from now on.
    void shutDown();

private:
    void setAnswer(const QString& name, const Answer& answer);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QHash<QString, Answer> m_answers;
    QSet<QString> m_stalled;
    QSet<QString> m_stalledOnce;
    QHash<QString, int> m_releaseCounts;
    QHash<QString, QVector<Call>> m_received;
    Garbler m_garbler;
    bool m_recording = true;
    bool m_shutDown = false;
};

} // namespace devserver
