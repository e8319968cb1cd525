// Sharing the desktop.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpDesktopShare() {}
