// Screenshots for the board, the chat and the cloud disk.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpScreenshot() {}
