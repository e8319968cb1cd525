// The homepage's page on which a teacher creates a course or changes one. Each `resetForm` or `fillForEdit`
// opens it anew; what the service answers to an earlier opening no longer reaches the form.
#pragma once

#include "homepage/courses/CourseItem.h"
#include "homepage/editor/CourseDraft.h"
#include "homepage/editor/CreateCourseForm.h"

#include <QVector>

class PictureLoader;

class CreateCourseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CreateCourseWidget(QWidget* parent = nullptr);

    void setCreateMode(bool create) { editMode = !create; }
    void resetForm();
    void fillForEdit(const CourseItem& course);
    void requestCourseNumber();
    /// When `editing`, the edited course's type is selected once the types have arrived.
    void loadClassroomTypes(bool editing);

signals:
    /// A course was saved.
    void signal_AddCourse();
    void signal_back_to_course();
    /// Emitted from outside when the account has logged in elsewhere: closes the pickers.
    void signal_SelfLogin();

private:
    /// A save under way, with the form as it was when the teacher confirmed.
    struct Confirmation {
        CourseDraft draft;
        int opening;
    };

    void open(const CourseItem& course);
    template <class Slot>
    auto forThisOpening(Slot slot);

    void setStudentCodeMode(bool hasCode);
    void setPaidMode(bool paid);
    void on_pushButtonStartDate_clicked() { pickDate(begin, ui.startDate); }
    void on_pushButtonEndDate_clicked() { pickDate(end, ui.endDate); }
    void pickDate(QDateTime& moment, const CreateCourseForm::DateField& field);
    void showDates();
    void on_pbSponsoredLinks_clicked();

    void slot_reply_get_ci_number(const QJsonObject& obj);
    void slot_reply_network_info(const QJsonObject& obj);
    void showFixedClassroom(const QString& text);
    std::optional<ClassroomType> selectedClassroom() const;

    void on_PButtonUploadPoster_clicked();
    void on_pushButtonAdd_clicked();
    void on_pushButtonDown_clicked();
    void slot_GetCoverImg(const QPixmap& pix);
    void showPoster(const QString& path);

    void on_PButtonOk_clicked();
    CourseDraft readDraft() const;
    void uploadPoster(const Confirmation& confirmation);
    void slot_PButtonOk_reply(const QJsonObject& obj, const Confirmation& confirmation);
    void save(const Confirmation& confirmation, const QString& coverPath);
    void slot_PButtonOk_reply_reply(const QJsonObject& obj, const Confirmation& confirmation);
    void giveUp(const Confirmation& confirmation, const QString& error);

    CreateCourseForm ui;
    PictureLoader* posterLoader;
    CourseItem edited;
    bool editMode = false;
    bool reselectClassroom = false;
    QDateTime begin;
    QDateTime end;
    QVector<ClassroomType> classroomTypes; ///< The entries of the combo box.
    int opening = 0;
};
