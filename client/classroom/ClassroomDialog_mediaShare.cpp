// The cloud disk in the classroom, and sharing its sound and video files.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpMediaShare() {}

void ClassroomDialog::tearDownMediaShare() {}

void ClassroomDialog::StopShareMedia() {}

void ClassroomDialog::hideCloudDisk() {}

void ClassroomDialog::tellCloudDiskTheScene() {}

void ClassroomDialog::seekSharedMedia(int) {}
