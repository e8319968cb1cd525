// A library that throws and catches an exception of its own, as the tests' stand-in for ours: they load it
// the way the client loads its libraries, after Qt has loaded MinGW's shared run-time.
#include <stdexcept>

extern "C" __declspec(dllexport) bool catchesItsOwnException()
{
    try {
        throw std::runtime_error("thrown on purpose");
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}
