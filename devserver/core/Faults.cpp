#include "devserver/core/Faults.h"

#include "devserver/core/Envelope.h"

namespace devserver {

using Lock = std::unique_lock<std::mutex>;

void Faults::fail(const QString& name)
{
    setAnswer(name, {500, {}});
}

void Faults::refuse(const QString& name, const QString& msg)
{
    answerBytes(name, encodeReply(refusal(msg)));
}

void Faults::answerBody(const QString& name, const QJsonValue& body)
{
    Reply reply;
    reply.body = body;
    answerBytes(name, encodeReply(reply));
}

void Faults::answerBytes(const QString& name, const QByteArray& bytes)
{
    setAnswer(name, {200, bytes});
}

void Faults::setAnswer(const QString& name, const Answer& answer)
{
    const Lock lock(m_mutex);
    m_answers.insert(name, answer);
}

void Faults::stall(const QString& name)
{
    const Lock lock(m_mutex);
    m_stalled.insert(name);
}

void Faults::stallNext(const QString& name)
{
    const Lock lock(m_mutex);
    m_stalledOnce.insert(name);
}

void Faults::release(const QString& name)
{
    const Lock lock(m_mutex);
    m_stalled.remove(name);
    m_stalledOnce.remove(name);
    ++m_releaseCounts[name];
    m_released.notify_all();
}

void Faults::restore(const QString& name)
{
    release(name);
    const Lock lock(m_mutex);
    m_answers.remove(name);
}

QVector<Call> Faults::received(const QString& name) const
{
    const Lock lock(m_mutex);
    return m_received.value(name);
}

QJsonObject Faults::lastParams(const QString& name) const
{
    const QVector<Call> calls = received(name);
    return calls.isEmpty() ? QJsonObject() : calls.last().params;
}

void Faults::garble(Garbler garbler)
{
    const Lock lock(m_mutex);
    m_garbler = std::move(garbler);
}

QByteArray Faults::garbled(const QString& name, const QByteArray& answer) const
{
    Lock lock(m_mutex);
    const Garbler garbler = m_garbler;
    lock.unlock();
    return garbler ? garbler(name, answer) : answer;
}

void Faults::setRecording(bool on)
{
    const Lock lock(m_mutex);
    m_recording = on;
}

std::optional<Faults::Answer> Faults::intercept(const Call& call)
{
    Lock lock(m_mutex);
    if (m_recording)
        m_received[call.name].append(call);

    std::optional<Answer> answer;
    if (m_answers.contains(call.name))
        answer = m_answers.value(call.name);

    if (m_stalledOnce.remove(call.name) || m_stalled.contains(call.name)) {
        const int releasesBefore = m_releaseCounts.value(call.name);
        m_released.wait(lock,
                        [&] { return m_shutDown || m_releaseCounts.value(call.name) != releasesBefore; });
    }
    return answer;
}

void Faults::shutDown()
{
    const Lock lock(m_mutex);
    m_shutDown = true;
    m_released.notify_all();
}

} // namespace devserver
