#pragma once

#include <string>
#include <vector>

namespace platform {

/// How the system's ping program is asked for a single echo, and how it answers.
struct PingProgram {
    std::string name;
    /// One echo, waited for at most a second. The host goes behind them.
    std::vector<std::string> options;
    std::string outputEncoding;
    /// The words (UTF-8) that may stand before the delay, as "time" does in "time=12ms".
    std::vector<std::string> delayWords;
};

PingProgram pingProgram();

} // namespace platform
