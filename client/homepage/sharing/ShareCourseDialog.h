// The three ways to share a course: its class link, its poster and its school's address.
#pragma once

#include "homepage/courses/CourseItem.h"
#include "homepage/sharing/ShareCourseForm.h"

#include <QDialog>

class ShareCourseDialog : public QDialog
{
    Q_OBJECT

public:
    /// Asks for the class link at once, so that it is there when the user wants it.
    ShareCourseDialog(const CourseItem& course, const QPoint& centre, QWidget* parent = nullptr);

    QPoint getCenterPoint() const;
    void slot_SelfLogin();

signals:
    void signal_SelfLogin();

private:
    void on_pbInteractiveShare_clicked();
    void on_PButtonCreateCourseWallPaper_clicked();
    void on_pbNetworkSchoolShare_clicked();
    void slot_reply_get_cipher_text(const QJsonObject& obj);
    void slot_NetworkSchool_Detail_reply(const QJsonObject& obj);

    ShareCourseForm ui;
    CourseItem course;
    QString interactiveLink; ///< Empty until the service has answered.
};
