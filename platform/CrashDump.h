// Leaves a dump behind when the process crashes.
#pragma once

namespace platform {

/// From now on a crash writes "<milliseconds since system start>.dmp" into the folder "TovaPcClient" of the
/// user's local application data, and ends the process. A crash under a debugger is left to the debugger.
void installCrashDumpFilter();

} // namespace platform
