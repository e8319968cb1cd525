// Lets the user pick the course that files are granted to.
#pragma once

#include "clouddisk/SelectCourseForm.h"

#include <QDialog>
#include <QVector>

struct ResourceNode;

struct CourseBrief {
    int ciId = 0;
    QString ciName;
    ResourceNode* grantNode = nullptr; ///< Collects what is granted to the course; the cloud disk owns it.
};

class SelectCourseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectCourseDialog(QWidget* parent = nullptr);

    /// Adds the courses' names. The caller keeps the list.
    void setCourseList(const QVector<CourseBrief>& list);
    /// The position of the chosen course in that list. An empty list cannot be confirmed.
    int getCurrentIndex() const;

    /// Adds the courses of a reply of the course service.
    void slot_query_my_course_reply_finished(const QJsonObject& obj);
    void slot_SelfLogin() { reject(); }

private:
    SelectCourseForm ui;
};
