#pragma once

#include "classroom/media/Medium.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

/// A wish to open or close somebody's camera or microphone.
struct MediaRequest {
    enum Action { Open, Close };

    Action action;
    Medium medium;

    bool operator==(const MediaRequest& other) const
    {
        return action == other.action && medium == other.medium;
    }
};

/// Spaces out requests to the signalling library, which wants a pause between two of them: the first goes
/// at once, those that follow go in order from a timer.
class RequestPacer : public QObject
{
    Q_OBJECT

public:
    static constexpr int pauseMs = 200;

    explicit RequestPacer(QObject* parent = nullptr);

    void request(const MediaRequest& request);
    /// Drops everything that waits.
    void clear();
    /// Whether a request to open that medium waits or has only just gone out.
    bool isOpening(Medium medium) const;
    /// Whose microphones will be open once all requests are through, given those that are `open` now.
    QList<int> microphonesAfterwards(QList<int> open) const;

signals:
    void due(const MediaRequest& request);

private:
    void sendNext();

    QList<MediaRequest> m_waiting;
    /// The request that began the running pause; its confirmation may still be on the way.
    std::optional<MediaRequest> m_justSent;
    QTimer m_pause;
};
