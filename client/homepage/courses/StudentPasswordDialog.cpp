/*
 * Keeps the dialog open until the text has the form of a pass code or the user closes it. After an
 * accept, the caller reads the code with password().
 */
#include "homepage/courses/StudentPasswordDialog.h"

#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"
#include "homepage/courses/PassCode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

StudentPasswordDialog::StudentPasswordDialog(const QString& courseName, QWidget* parent)
    : QDialog(parent), ui(this)
{
    makeFrameless(this, this);
    ui.LabelTitle->setText(courseName);
    connect(ui.PButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &StudentPasswordDialog::on_pushButtonOK_clicked);
}

QString StudentPasswordDialog::password() const
{
    return ui.lineEditPassword->text();
}

void StudentPasswordDialog::on_pushButtonOK_clicked()
{
    if (isWellFormedPassCode(password()))
        return accept();
    // Spaces alone are not empty, so they get the notice about the four digits.
    showNotice(password().isEmpty() ? "请输入口令！" : "口令格式有误，请输入4位数字！");
    ui.lineEditPassword->setFocus();
}
