// A course's card in the list, with what can be done to the course: enter, share, edit, delete or leave.
// The list deletes its cards with every page that arrives, also while one of them runs a dialog or the class.
#pragma once

#include "homepage/courses/CourseCardForm.h"
#include "homepage/courses/CourseItem.h"

class PictureLoader;

class CourseListWidgetItem : public QWidget
{
    Q_OBJECT

public:
    explicit CourseListWidgetItem(QWidget* parent = nullptr);

    /// A course that a search found may not be the user's, so he cannot leave it.
    void setCourseItem(const CourseItem& item, bool fromSearch);
    void slot_SelfLogin();

signals:
    void signal_refresh_course_list();
    void signal_edit_course_info(const CourseItem& courseInfo);
    void signal_SelfLogin();
    void Signal_ShowMask(bool bState);

private:
    bool isOwnCourse() const;
    void slot_GetCoverImg(const QPixmap& pix);

    void on_pushButtonEnterClassroom_clicked();
    void askForPassCode();
    void slot_reply_student_check_password(const QJsonObject& obj);
    void requestJoin();
    void prepareChat();
    void slot_joinClass_reply(const QJsonObject& obj);
    void slot_SinglePointLogin_State();

    void on_pushButtonDeleteCourse_clicked();
    void slot_reply_course_delete(const QJsonObject& obj);
    void on_pushButtonDuplicateCode_clicked();
    void slot_reply_get_cipher_text(const QJsonObject& obj);
    void on_pushButtonShareCourse_clicked();
    void on_pushButtonEditCourse_clicked() { emit signal_edit_course_info(course); }

    CourseCardForm ui;
    PictureLoader* coverLoader;
    CourseItem course;
    bool loggedInElsewhere = false;
};
