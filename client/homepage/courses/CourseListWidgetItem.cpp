/*
 * Fills one course card and carries out what its buttons ask. A click either runs a dialog or
 * sends a request whose reply comes back to a slot of the card. Entering goes from the pass code,
 * where one is needed, over joinClass to the running class. Dialogs and the class run inside the
 * card's own methods, so whatever follows them has to reckon with a deleted card. The flag
 * loggedInElsewhere is set once, never cleared, and stops a late join or delete.
 */
#include "homepage/courses/CourseListWidgetItem.h"

#include "chat/ChatClient.h"
#include "classroom/ClassroomInfo.h"
#include "foundation/net/PictureLoader.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Style.h"
#include "homepage/HomepageDialog.h"
#include "homepage/Looks.h"
#include "homepage/ModalRuns.h"
#include "homepage/courses/StudentPasswordDialog.h"
#include "homepage/sharing/Clipboard.h"
#include "homepage/sharing/CourseLinks.h"
#include "homepage/sharing/ShareCourseDialog.h"

#include <QDebug>

CourseListWidgetItem::CourseListWidgetItem(QWidget* parent)
    : QWidget(parent), ui(this), coverLoader(new PictureLoader(this))
{
    using Self = CourseListWidgetItem;
    connect(coverLoader, &PictureLoader::loaded, this, &Self::slot_GetCoverImg);
    connectClicks(this, {
                            {ui.pushButtonEnterClassroom, &Self::on_pushButtonEnterClassroom_clicked},
                            {ui.pushButtonDeleteCourse, &Self::on_pushButtonDeleteCourse_clicked},
                            {ui.pushButtonDuplicateCode, &Self::on_pushButtonDuplicateCode_clicked},
                            {ui.pushButtonShareCourse, &Self::on_pushButtonShareCourse_clicked},
                            {ui.pushButtonEditCourse, &Self::on_pushButtonEditCourse_clicked},
                        });
}

// Can be called again with another course: each label and each button's visibility is set anew
// from the item.
void CourseListWidgetItem::setCourseItem(const CourseItem& item, bool fromSearch)
{
    course = item;
    ui.showCourseName(course.ciName);
    ui.labelTeacherName->setText(course.nickName);
    ui.labelValidDate->setText(course.validityText());
    ui.labelCourseCode->setText(
        QString("课程号：%1    学生口令：%2").arg(course.ciNumber, course.passCodeText()));

    const QWidgetList teachersOnly = {ui.pushButtonEditCourse, ui.labelCourseCode, ui.pushButtonDuplicateCode,
                                      ui.pushButtonShareCourse};
    for (QWidget* widget : teachersOnly)
        widget->setVisible(isOwnCourse());
    // For a course of someone else this button means leaving it. Such a course in the user's own
    // list gives false || true, so the button shows; the same course found by a search gives false
    // || false, and it is hidden.
    ui.pushButtonDeleteCourse->setVisible(isOwnCourse() || !fromSearch);

    // With no badge the style sheet of wgtInProgress stays as it was.
    if (const QString badge = course.badgePicture(); !badge.isEmpty())
        ui.wgtInProgress->setStyleSheet(style::picture(badge));
    coverLoader->load(course.ciCoverImg);
}

bool CourseListWidgetItem::isOwnCourse() const
{
    return course.tiId == session().uiId;
}

void CourseListWidgetItem::slot_GetCoverImg(const QPixmap& pix)
{
    showStretched(ui.labelImage, pix);
}

// The flag holds back a join reply or a delete question that is still open, while the signal
// reaches a dialog that is running and makes the pass-code dialog reject.
void CourseListWidgetItem::slot_SelfLogin()
{
    qDebug() << "slot_SelfLogin";
    loggedInElsewhere = true;
    emit signal_SelfLogin();
}

void CourseListWidgetItem::slot_SinglePointLogin_State()
{
    qDebug() << "slot_SinglePointLogin_State";
    loggedInElsewhere = true;
}

// Entering the class

void CourseListWidgetItem::on_pushButtonEnterClassroom_clicked()
{
    // The code is asked for only if all three hold: another teacher's course, a code set, and not
    // yet remembered. Everyone else joins at once.
    if (!isOwnCourse() && !course.ciPassword.isEmpty() && course.rememberPwd != 1)
        return askForPassCode();
    requestJoin();
    prepareChat();
}

void CourseListWidgetItem::askForPassCode()
{
    // The dialog gets no parent. It lives on the stack, and as a child of the card it would be
    // deleted a second time if the card went first.
    StudentPasswordDialog dialog(course.ciName);
    connect(this, &CourseListWidgetItem::signal_SelfLogin, &dialog, &StudentPasswordDialog::slot_SelfLogin);
    ui.pushButtonEnterClassroom->setEnabled(false);
    // Without a result the method returns before it touches ui, because the card may have been
    // deleted while the dialog ran.
    const auto result = runDialogOf(this, dialog);
    if (!result)
        return;
    ui.pushButtonEnterClassroom->setEnabled(true);
    if (result != QDialog::Accepted)
        return;

    callService(Service::Rms, "course", "checkPwd",
                {{"ciId", course.ciId}, {"ciPassword", dialog.password()}, {"uiId", session().uiId}}, this,
                &CourseListWidgetItem::slot_reply_student_check_password);
    prepareChat();
}

// Remembering the code in this card's copy of the course lets the next click on enter skip the
// dialog, until setCourseItem puts in another copy.
void CourseListWidgetItem::slot_reply_student_check_password(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return toastOnHomepage(*error);
    course.rememberPwd = 1;
    requestJoin();
    ChatClient::getInstance()->loadCourseChatRecordFirstPage(course.ciId);
}

void CourseListWidgetItem::requestJoin()
{
    callService(Service::Rms, "course", "joinClass", {{"ciId", course.ciId}, {"uiId", session().uiId}}, this,
                &CourseListWidgetItem::slot_joinClass_reply);
}

// The old records are cleared before the first page is loaded, and a session is added only if the
// course has none yet.
void CourseListWidgetItem::prepareChat()
{
    ChatClient::ClearChatMsgRecord();
    ChatClient* chat = ChatClient::getInstance();
    if (!chat->isSessionExist(course.ciId))
        chat->addSession(course.ciId);
    chat->loadCourseChatRecordFirstPage(course.ciId);
}

void CourseListWidgetItem::slot_joinClass_reply(const QJsonObject& obj)
{
    // The second answer to a double click may come during the class, or when this homepage has had its day.
    const QPointer<HomepageDialog> homepage = session().homepage;
    // window() is never null, so this comparison also turns away a null homepage, and the calls on
    // homepage below need no test of their own.
    if (loggedInElsewhere || isClassroomRunning() || window() != homepage)
        return;
    if (const auto error = replyError(obj, "网络异常，进入教室失败"))
        return toastOnHomepage(*error);

    homepage->hide();
    const ClassEnd end = runClassroom(ClassroomInfo::fromJoinReply(replyBody(obj)), this,
                                      [this] { slot_SinglePointLogin_State(); });

    // The card may be gone by now.
    if (end == ClassEnd::Left && homepage) {
        // From here on only the locals end and homepage are read, no member. The QPointer has
        // become null if the homepage was deleted during the class.
        ChatClient::ClearChatMsgRecord();
        HomepageDialog::renew();
    }
}

// Deleting and sharing

void CourseListWidgetItem::on_pushButtonDeleteCourse_clicked()
{
    const QPointer<CourseListWidgetItem> self(this);
    // The order matters: self is tested after the question has been answered and before
    // loggedInElsewhere, which is a member and must not be read from a deleted card.
    if (!askQuestion("是否删除该课程？") || !self || loggedInElsewhere)
        return;

    // The owner sets the status of the course itself; anyone else changes only his own joining
    // record, named by ciId and uiId. Both replies end in the same slot.
    if (isOwnCourse()) {
        callService(Service::Rms, "course", "saveOrUpdate",
                    {{"ciId", course.ciId}, {"ciStatus", "0"}, {"flag", "2"}}, this,
                    &CourseListWidgetItem::slot_reply_course_delete);
    } else {
        callService(Service::Rms, "courseJoinUser", "saveOrUpdate",
                    {{"ciId", course.ciId}, {"cjuStatus", "0"}, {"flag", "2"}, {"uiId", session().uiId}},
                    this, &CourseListWidgetItem::slot_reply_course_delete);
    }
}

void CourseListWidgetItem::slot_reply_course_delete(const QJsonObject& obj)
{
    if (const auto error = replyError(obj, "网络异常，删除课程失败"))
        return toastOnHomepage(*error);
    // The card does not remove itself. It reports the change and leaves the list to whoever
    // receives the signal.
    emit signal_refresh_course_list();
}

void CourseListWidgetItem::on_pushButtonDuplicateCode_clicked()
{
    requestClassLink(course, this, &CourseListWidgetItem::slot_reply_get_cipher_text);
}

void CourseListWidgetItem::slot_reply_get_cipher_text(const QJsonObject& obj)
{
    if (const auto error = classLinkError(obj))
        return toastOnHomepage(*error);
    copyAndTell(invitationText(course, classLink(obj)));
}

void CourseListWidgetItem::on_pushButtonShareCourse_clicked()
{
    // Held as a QPointer, since it is needed again after the dialog, when the homepage may be
    // gone.
    const QPointer<HomepageDialog> homepage = session().homepage;
    if (!homepage)
        return;

    ShareCourseDialog dialog(course, homepage->getCenterPoint());
    connect(this, &CourseListWidgetItem::signal_SelfLogin, &dialog, &ShareCourseDialog::slot_SelfLogin);
    emit Signal_ShowMask(true);
    // While the card lives, the mask goes off by the same signal that put it on, and the share
    // button is released.
    if (runDialogOf(this, dialog)) {
        emit Signal_ShowMask(false);
        ui.pushButtonShareCourse->setChecked(false);
    } else if (homepage) {
        // A deleted card can no longer emit, so the homepage is told directly, provided that it
        // still exists.
        homepage->slot_ShowMarkDialog_clicked(false);
    }
}
