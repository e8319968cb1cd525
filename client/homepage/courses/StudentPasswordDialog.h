// Asks a student for a course's pass code. It checks only the form; the service knows whether it is right.
#pragma once

#include "homepage/courses/StudentPasswordForm.h"

#include <QDialog>

class StudentPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StudentPasswordDialog(const QString& courseName, QWidget* parent = nullptr);

    QString password() const;
    void slot_SelfLogin() { reject(); }

private:
    void on_pushButtonOK_clicked();

    StudentPasswordForm ui;
};
