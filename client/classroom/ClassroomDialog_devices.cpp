// The device settings.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpDeviceTest() {}

void ClassroomDialog::closeDeviceTest() {}
