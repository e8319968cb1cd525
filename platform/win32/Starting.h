// What the start of an update's programs leaves open to its tests: the system calls that cannot be made to
// fail, or to take long, on a test machine.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace platform {

/// `GetFinalPathNameByHandleW`, or a stand-in for it.
using FinalPathQuery = DWORD(WINAPI*)(HANDLE file, LPWSTR path, DWORD size, DWORD flags);

/// The path of an open file as the system resolves it, through any links, in the form that programs are
/// started by (`startablePath`); empty where it cannot be told. The normalized form first; where the system
/// cannot give that, as where a folder on the way may not be listed by this user (a profile redirected to a
/// school's share), the form by which the file was opened, which resolves links all the same.
std::string resolvedPathOf(HANDLE file, FinalPathQuery query = GetFinalPathNameByHandleW);

/// Called at each installer start just before the system is asked to start it. The system's question for
/// administrator rights holds a start up for as long as the user takes to answer it, which no test machine
/// asks: the tests stand in for a slow answer with this. Empty for none.
void setBeforeInstallerStart(std::function<void()> wait);

} // namespace platform
