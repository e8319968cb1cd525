/*
 * Fills a combo box with course names and hands back the position of the chosen one. Names come
 * from the caller's list or from a service reply, and both ways end in setCourseList(). Confirming
 * is possible only once there is a name to choose.
 */
#include "clouddisk/SelectCourseDialog.h"

#include "foundation/net/Service.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>

SelectCourseDialog::SelectCourseDialog(QWidget* parent) : QDialog(parent), ui(this)
{
    makeFrameless(this, ui.widgetTop);
    ui.pushButtonConfirm->setEnabled(false);
    connect(ui.pushButtonConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
}

void SelectCourseDialog::setCourseList(const QVector<CourseBrief>& list)
{
    // Names are appended, so after several calls positions count through all lists in the order
    // they were added.
    for (const CourseBrief& course : list)
        ui.comboBox->addItem(course.ciName);
    ui.pushButtonConfirm->setEnabled(ui.comboBox->count() > 0);
}

int SelectCourseDialog::getCurrentIndex() const
{
    // An empty box reports -1, which becomes 0. Check that the dialog was accepted before using
    // the result as an index.
    return qMax(0, ui.comboBox->currentIndex());
}

void SelectCourseDialog::slot_query_my_course_reply_finished(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showNotice(*error);

    QVector<CourseBrief> courses;
    for (const QJsonValue& row : obj["body"]["rows"].toArray())
        courses.append({row["ciId"].toInt(), row["ciName"].toString()});
    setCourseList(courses);
}
