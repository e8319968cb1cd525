// From the relay's events to the observer's operations.
#pragma once

#include "sigwire/sigwire.h"
#include "wirekit/Packet.h"

namespace sigwire {

/// `event` must be well-formed.
void tellObserver(qv8mcu2ui& observer, const wirekit::Packet& event);

} // namespace sigwire
