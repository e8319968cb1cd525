#include "platform/SingleInstance.h"

#include "platform/posix/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool platform::isFirstInstance()
{
    // Close-on-exec: a started installer or file picker must not keep the lock alive.
    const int lock = open(stateFile("TovaPcClientOnly").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    close(lock);
    return false;
}
