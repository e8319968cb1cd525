#include "classroom/participants/RequestPacer.h"

#include <algorithm>

RequestPacer::RequestPacer(QObject* parent) : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &RequestPacer::sendNext);
}

void RequestPacer::request(const MediaRequest& request)
{
    const auto latest = std::find_if(m_waiting.crbegin(), m_waiting.crend(), [&](const MediaRequest& other) {
        return other.medium == request.medium;
    });
    if (latest != m_waiting.crend() && *latest == request)
        return;

    // Open, close, open must end open: a twin that waits before its opposite moves behind it.
    m_waiting.removeOne(request);
    m_waiting.append(request);
    if (!m_pause.isActive())
        sendNext();
}

void RequestPacer::clear()
{
    m_waiting.clear();
    m_justSent.reset();
}

bool RequestPacer::isOpening(Medium medium) const
{
    const MediaRequest open{MediaRequest::Open, medium};
    return m_justSent == open || m_waiting.contains(open);
}

QList<int> RequestPacer::microphonesAfterwards(QList<int> open) const
{
    QList<MediaRequest> unconfirmed = m_waiting;
    if (m_justSent)
        unconfirmed.prepend(*m_justSent);

    for (const MediaRequest& request : unconfirmed) {
        if (request.medium.type != MediaType::Microphone)
            continue;
        open.removeOne(request.medium.userId);
        if (request.action == MediaRequest::Open)
            open.append(request.medium.userId);
    }
    return open;
}

void RequestPacer::sendNext()
{
    m_justSent.reset();
    if (m_waiting.isEmpty())
        return;

    const MediaRequest next = m_waiting.takeFirst();
    m_justSent = next;
    m_pause.start();
    emit due(next);
}
