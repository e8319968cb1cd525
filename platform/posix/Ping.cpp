#include "platform/Ping.h"

namespace platform {

PingProgram pingProgram()
{
    return {"ping", {"-n", "-c", "1", "-W", "1"}, "UTF-8", {"time"}};
}

} // namespace platform
