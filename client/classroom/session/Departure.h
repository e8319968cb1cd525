#pragma once

#include <utility>

enum class LeaveReason {
    None,
    ClosedByUser,
    RoomFrozen,
    RoomClosed,
    LoggedInElsewhere,
    ConnectionLost,
};

/// How far the classroom is on its way out. The user, the service, the signalling library and a fallback
/// timer may all ask to leave, in any order; this lets each stage happen once.
class Departure
{
public:
    /// True for the first reason given: only its caller starts the leave.
    bool begin(LeaveReason reason)
    {
        if (isLeaving())
            return false;
        m_reason = reason;
        return true;
    }

    /// True the first time: only then is the opener told, even when the leave began for another reason.
    bool noteLoginElsewhere() { return !std::exchange(m_loggedInElsewhere, true); }

    /// True the first time: only then is the room quit.
    bool finish() { return !std::exchange(m_finished, true); }

    bool isLeaving() const { return m_reason != LeaveReason::None || m_finished; }
    bool isFinished() const { return m_finished; }
    LeaveReason reason() const { return m_reason; }

private:
    LeaveReason m_reason = LeaveReason::None;
    bool m_loggedInElsewhere = false;
    bool m_finished = false;
};
