// The controls of the board.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpBoard() {}

void ClassroomDialog::SetWidgetBottomDisplay() {}

void ClassroomDialog::on_PButtonLaser_clicked(bool) {}
