// Live recording.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"

void ClassroomDialog::setUpRecording() {}

void ClassroomDialog::on_CBoxLiveRecord_clicked(bool) {}

bool ClassroomDialog::IsPageRecording() const
{
    return ui->SWidgetRecord->currentWidget() == ui->PageRecording;
}

void ClassroomDialog::discardRecording()
{
    ui->SWidgetRecord->setCurrentWidget(ui->PageRecord);
}
