// The main window after login: it switches the pages, asks before logging out or exiting, and tells every
// page and dialog when the account has logged in elsewhere. It has no parent and deletes itself when it is
// closed; whoever makes one keeps it in `session().homepage`.
#pragma once

#include <QDialog>

#include <memory>

class FilterDrag;
class HomepageForm;
class PictureLoader;
class QJsonObject;
struct CourseItem;

class HomepageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HomepageDialog(QWidget* parent = nullptr);
    ~HomepageDialog() override;

    /// Shows a fresh homepage in the place of the current one, as after a class.
    static void renew();

    /// Takes a course-number login straight into its classroom. The homepage is not shown meanwhile.
    void joinClass(int ciId);
    /// In screen coordinates: where the toasts of all pages stand.
    QPoint getCenterPoint() const;
    void confirmExit();

    void slot_SelfLogin();
    void slot_ShowMarkDialog_clicked(bool bState);

signals:
    /// The account has logged in elsewhere: every page and dialog closes.
    void signal_SelfLogin();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectBars();
    void connectPages();

    void on_pushButtonHead_clicked();
    void on_PButtonCourse_clicked();
    void on_PButtonCloud_clicked();
    void on_pbMenuSet_clicked();
    void on_PButtonCreateCourse_clicked();
    void on_PButtonFind_clicked();
    void slot_backToCourse();
    void slot_refresh_course_list();
    void slot_edit_course_info(const CourseItem& course);
    void slot_DragEnable(bool bState);
    void leaveCloudDisk();

    void loadHeadImage();
    void slot_update_head_image() { loadHeadImage(); }
    void slot_GetIconImg(const QPixmap& pix);

    void slot_joinClass_reply(const QJsonObject& obj);
    void slot_SinglePointLogin_State() { loggedInElsewhere = true; }
    void slot_PButtonLoginOut_clicked();
    void slot_close() { confirmExit(); }

    std::unique_ptr<HomepageForm> ui;
    PictureLoader* headLoader;
    FilterDrag* cloudDiskDrag;
    bool loggedInElsewhere = false;
};

/// A toast in the middle of the current homepage; nothing when there is none.
void toastOnHomepage(const QString& text);
