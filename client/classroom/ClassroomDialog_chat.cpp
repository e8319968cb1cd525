// The chat panel.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpChat() {}
