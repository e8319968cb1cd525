#include "platform/SingleInstance.h"

#include "platform/win32/Handle.h"

bool platform::isFirstInstance()
{
    Handle mutex = adopt(CreateMutexW(nullptr, FALSE, L"TovaPcClientOnly"));
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    mutex.release(); // the system closes it when the process ends
    return true;
}
