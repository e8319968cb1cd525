/*
 * Answers the clicks and page signals of the window that HomepageForm builds. The constructor
 * wires them once; a handler then prepares its page and passes it to showPage(), and the ways out
 * of the cloud disk stop its player and timer. Closing has two roads: what the user closes goes
 * through confirmExit(), while close() called in code asks nothing and deletes the window. News of
 * a login elsewhere enters at slot_SelfLogin() and is relayed by signal_SelfLogin. The homepage
 * may be gone after a question or a class, so handlers that still need it then hold a QPointer to
 * it.
 */
#include "homepage/HomepageDialog.h"

#include "account/LoginDialog.h"
#include "account/MenuSetWidget.h"
#include "account/userInformationWidget.h"
#include "chat/ChatClient.h"
#include "classroom/ClassroomInfo.h"
#include "clouddisk/CloudDiskForm.h"
#include "foundation/net/PictureLoader.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/widgets/FilterDrag.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"
#include "homepage/HomepageForm.h"
#include "homepage/ModalRuns.h"
#include "homepage/courses/CourseWidget.h"
#include "homepage/editor/CreateCourseWidget.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

HomepageDialog::HomepageDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<HomepageForm>(this)), headLoader(new PictureLoader(this)),
      cloudDiskDrag(new FilterDrag(this))
{
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Comes after setWindowFlags(), which replaces all flags and would drop the frameless one.
    makeFrameless(this, ui->WidgetRightTop);
    centerOnScreen(this);
    // The cloud disk page takes the place of the top bar, the usual drag handle, and so needs a
    // filter of its own.
    ui->pageCloudDisk->installEventFilter(cloudDiskDrag);

    connectBars();
    connectPages();
    connect(headLoader, &PictureLoader::loaded, this, &HomepageDialog::slot_GetIconImg);

    ui->PButtonCourse->setChecked(true);
    ui->showPage(ui->pageCourse);
    loadHeadImage();
}

// Defined here because unique_ptr needs the complete HomepageForm to delete it.
HomepageDialog::~HomepageDialog() = default;

void HomepageDialog::renew()
{
    const QPointer<HomepageDialog> former = session().homepage;
    auto* homepage = new HomepageDialog;
    session().homepage = homepage;
    if (LoginDialog* login = session().loginDialog)
        connect(login, &LoginDialog::signal_SelfLogin, homepage, &HomepageDialog::slot_SelfLogin);
    if (former) {
        // Overrides the centring done by the constructor, so the new window appears where the old
        // one stood.
        homepage->move(former->pos());
        // The old window goes only when control is back in the event loop, so a call still running
        // in it can finish.
        former->deleteLater();
    }
    homepage->show();
}

void HomepageDialog::connectBars()
{
    using Self = HomepageDialog;
    connectClicks(this, {
                            {ui->pushButtonHead, &Self::on_pushButtonHead_clicked},
                            {ui->PButtonCourse, &Self::on_PButtonCourse_clicked},
                            {ui->PButtonCloud, &Self::on_PButtonCloud_clicked},
                            {ui->pbMenuSet, &Self::on_pbMenuSet_clicked},
                            {ui->PButtonFind, &Self::on_PButtonFind_clicked},
                            {ui->PButtonCreateCourse, &Self::on_PButtonCreateCourse_clicked},
                            {ui->PButtonMinimize, &Self::showMinimized},
                            {ui->PButtonClose, &Self::slot_close},
                        });
    // Enter in the field searches through this signal; keyPressEvent() keeps the key from pressing
    // a button.
    connect(ui->LEditFind, &QLineEdit::returnPressed, this, &HomepageDialog::on_PButtonFind_clicked);

    // The group is exclusive: checking one tab releases the other.
    auto* cloudTabs = new QButtonGroup(this);
    cloudTabs->addButton(ui->pbMyCloudDisk);
    cloudTabs->addButton(ui->pbResourceLibrary);
    connect(cloudTabs, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), ui->pageCloudDisk,
            &CloudDiskForm::slot_CloudDiskButtonClicked);
}

void HomepageDialog::connectPages()
{
    using Self = HomepageDialog;
    connect(ui->pageCourse, &CourseWidget::signal_edit_course_info, this, &Self::slot_edit_course_info);
    connect(ui->pageCourse, &CourseWidget::Signal_ShowMask, this, &Self::slot_ShowMarkDialog_clicked);
    // The signal is relayed page by page: a new page needs such a line too, or it is not told of a
    // login elsewhere.
    connect(this, &Self::signal_SelfLogin, ui->pageCourse, &CourseWidget::slot_SelfLogin);

    connect(ui->pageCreateCourse, &CreateCourseWidget::signal_AddCourse, this,
            &Self::slot_refresh_course_list);
    connect(ui->pageCreateCourse, &CreateCourseWidget::signal_back_to_course, this, &Self::slot_backToCourse);
    connect(this, &Self::signal_SelfLogin, ui->pageCreateCourse, &CreateCourseWidget::signal_SelfLogin);

    connect(ui->pageCloudDisk, &CloudDiskForm::Signal_ShowMask, this, &Self::slot_ShowMarkDialog_clicked);
    connect(ui->pageCloudDisk, &CloudDiskForm::Signal_DragEnable, this, &Self::slot_DragEnable);
    connect(ui->pageCloudDisk, &CloudDiskForm::signal_closeRequested, this, &Self::confirmExit);
    connect(this, &Self::signal_SelfLogin, ui->pageCloudDisk, &CloudDiskForm::slot_SelfLogin);

    using Profile = userInformationWidget;
    connect(ui->pageUser, &Profile::signal_back_to_course, this, &Self::slot_backToCourse);
    connect(ui->pageUser, &Profile::signal_update_head_image, this, &Self::slot_update_head_image);
    connect(ui->pageUser, &Profile::signal_login_out, this, &Self::slot_PButtonLoginOut_clicked);
    connect(this, &Self::signal_SelfLogin, ui->pageUser, &Profile::slot_SelfLogin);
}

QPoint HomepageDialog::getCenterPoint() const
{
    return centerOf(this);
}

// Pages

void HomepageDialog::on_pushButtonHead_clicked()
{
    leaveCloudDisk();
    ui->showPage(ui->pageUser);
}

void HomepageDialog::on_PButtonCourse_clicked()
{
    ui->LEditFind->clear();
    slot_backToCourse();
}

void HomepageDialog::slot_backToCourse()
{
    // A search hides this button; slot_refresh_course_list() alone, as after signal_AddCourse,
    // does not bring it back.
    ui->PButtonCreateCourse->show();
    slot_refresh_course_list();
}

void HomepageDialog::slot_refresh_course_list()
{
    leaveCloudDisk();
    ui->pageCourse->refreshCourseList();
    ui->showPage(ui->pageCourse);
    ui->PButtonCourse->setChecked(true);
}

void HomepageDialog::on_PButtonFind_clicked()
{
    if (const QString text = ui->LEditFind->text(); !text.isEmpty())
        ui->pageCourse->searchCourseList(text);
    ui->PButtonCreateCourse->hide();
    ui->showPage(ui->pageCourse);
}

// Needs no leaveCloudDisk(): the button sits in the top bar, which showPage() hides while the
// cloud disk is shown.
void HomepageDialog::on_PButtonCreateCourse_clicked()
{
    CreateCourseWidget* editor = ui->pageCreateCourse;
    editor->setCreateMode(true);
    editor->resetForm();
    editor->requestCourseNumber();
    editor->loadClassroomTypes(false);
    ui->showPage(editor);
}

void HomepageDialog::slot_edit_course_info(const CourseItem& course)
{
    CreateCourseWidget* editor = ui->pageCreateCourse;
    editor->fillForEdit(course);
    editor->loadClassroomTypes(true);
    ui->showPage(editor);
}

void HomepageDialog::on_PButtonCloud_clicked()
{
    CloudDiskForm* disk = ui->pageCloudDisk;
    ui->showPage(disk);
    disk->StopMediaPlay();
    disk->init(false, session().role, 0, 0.0, false);
    // Stays enabled until leaveCloudDisk(), which a handler leading from here to another page has
    // to call.
    disk->SetRefreshTimerEnabled(true);
    // setChecked() emits no click, so slot_CloudDiskButtonClicked() does not run for this.
    ui->pbMyCloudDisk->setChecked(true);
}

void HomepageDialog::leaveCloudDisk()
{
    ui->pageCloudDisk->StopMediaPlay();
    ui->pageCloudDisk->SetRefreshTimerEnabled(false);
}

void HomepageDialog::slot_DragEnable(bool bState)
{
    if (bState)
        cloudDiskDrag->enableDrag();
    else
        cloudDiskDrag->disableDrag();
}

void HomepageDialog::on_pbMenuSet_clicked()
{
    slot_ShowMarkDialog_clicked(true);
    auto* menu = new MenuSetWidget(nullptr, getCenterPoint().x(), getCenterPoint().y());
    connect(this, &HomepageDialog::signal_SelfLogin, menu, &MenuSetWidget::slot_SelfLogin);
    // The menu is made without a parent, so nothing else would delete it along with the homepage.
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    connect(menu, &MenuSetWidget::Signal_ShowMask, this, &HomepageDialog::slot_ShowMarkDialog_clicked);
    connect(menu, &MenuSetWidget::signal_update_head_image, this, &HomepageDialog::slot_update_head_image);
    connect(menu, &MenuSetWidget::Signal_LogOUt, this, &HomepageDialog::slot_PButtonLoginOut_clicked);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Modality takes effect when a window is shown, so it is set before show().
    menu->setWindowModality(Qt::ApplicationModal);
    menu->show();
}

void HomepageDialog::slot_ShowMarkDialog_clicked(bool bState)
{
    ui->showMask(bState);
}

// Head picture

void HomepageDialog::loadHeadImage()
{
    headLoader->load(session().headImg);
}

void HomepageDialog::slot_GetIconImg(const QPixmap& pix)
{
    ui->pushButtonHead->setIcon(roundPicture(headOrDefault(pix), ui->pushButtonHead->size()));
}

// The road of a course-number login

void HomepageDialog::joinClass(int ciId)
{
    callService(Service::Rms, "course", "joinClass", {{"ciId", ciId}, {"uiId", session().uiId}}, this,
                &HomepageDialog::slot_joinClass_reply);
}

void HomepageDialog::slot_joinClass_reply(const QJsonObject& obj)
{
    const QPointer<LoginDialog> login = session().loginDialog;
    // A reply that comes after a login elsewhere, or when the login dialog is gone, must open no
    // classroom.
    if (loggedInElsewhere || !login)
        return;

    login->setLoginButtonsEnabled(true);
    if (const auto error = replyError(obj, "网络异常，进入教室失败")) {
        login->show();
        // The toast stands on the login dialog, since the homepage is not on show during this
        // login.
        return showToast(*error, login->getCenterPoint());
    }

    login->hide();
    hide();
    const ClassroomInfo info = ClassroomInfo::fromJoinReply(replyBody(obj));
    ChatClient::getInstance()->loadCourseChatRecordFirstPage(info.ciId);
    ChatClient::getInstance()->addSession(info.ciId);

    // By the time runClassroom() returns with the way the class ended, either window may have been
    // deleted. The test of `self` has to come before anything that touches the homepage.
    const QPointer<HomepageDialog> self(this);
    const ClassEnd end = runClassroom(info, this, [this] { slot_SinglePointLogin_State(); });
    if (end == ClassEnd::LoggedInElsewhere || !self || !login)
        return;

    // A student who came by course number has no homepage to return to.
    if (session().role == RoleCourseNumber) {
        // closeEvent() lets this through without a question. WA_DeleteOnClose defers the deletion
        // to the event loop, so the rest of this method still runs on a live object.
        close();
        login->reloadLoginRecords();
        login->show();
    } else {
        show();
    }
}

// Ways out

void HomepageDialog::slot_PButtonLoginOut_clicked()
{
    // The homepage may go while the question is open, for instance through slot_SelfLogin().
    const QPointer<HomepageDialog> self(this);
    if (!askQuestion("是否退出登录？", "是", "否") || !self)
        return;
    close();
    LoginDialog::replaceCurrent(true);
}

// Uses no member after the question, so it needs no guard against the homepage being deleted
// meanwhile.
void HomepageDialog::confirmExit()
{
    if (askQuestion("是否退出？", "是", "否"))
        exitProcess();
}

void HomepageDialog::slot_SelfLogin()
{
    // Set before anything else, so that a joinClass reply still on its way is dropped.
    loggedInElsewhere = true;
    // A receiver of the signal may delete the homepage. The two clearing calls are static and are
    // due in either case; only close() needs the object.
    const QPointer<HomepageDialog> self(this);
    emit signal_SelfLogin();
    ChatClient::ClearSession();
    DataCenter::clearFriendIds();
    if (self)
        close();
}

void HomepageDialog::keyPressEvent(QKeyEvent* event)
{
    // A dialog would close on Escape, and on Enter press whichever button of the pages it takes for its
    // default.
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

void HomepageDialog::closeEvent(QCloseEvent* event)
{
    // A close() from code, as after logging out, is not spontaneous and passes without a question.
    if (!event->spontaneous())
        return QDialog::closeEvent(event);

    // Alt+F4 and the task bar mean what "×" means.
    event->ignore();
    // Queued, so that the question opens after this close event has been handled and not inside
    // it.
    QMetaObject::invokeMethod(this, &HomepageDialog::slot_close, Qt::QueuedConnection);
}

void toastOnHomepage(const QString& text)
{
    if (session().homepage)
        showToast(text, session().homepage->getCenterPoint());
}
