#include "platform/Ping.h"

namespace platform {

PingProgram pingProgram()
{
    return {"ping", {"-n", "1", "-w", "1000"}, "GBK", {"时间", "time"}};
}

} // namespace platform
