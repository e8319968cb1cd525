// The cloud disk inside the classroom.
#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpCloudDisk() {}

void ClassroomDialog::hideCloudDisk() {}

void ClassroomDialog::tellCloudDiskTheScene() {}
