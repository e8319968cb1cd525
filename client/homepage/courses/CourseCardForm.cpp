/*
 * Builds a course card at a fixed size, with the cover, texts and code at absolute positions and
 * two small rows laid out by box layouts. The texts and the badge set here are placeholders until
 * the card's owner fills in a course. The name goes through showCourseName(), because it shares
 * its row with the share button and must not push that out.
 */
#include "homepage/courses/CourseCardForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

namespace {

// The checked picture is passed for two states of the button. Without one, both get an empty path.
QPushButton* iconButton(QWidget* parent, const QString& name, const QString& toolTip, const QString& picture,
                        const QString& checkedPicture = {})
{
    auto* button = sized<QPushButton>(parent, name, {18, 18});
    button->setStyleSheet(style::pictureButton(picture, checkedPicture, checkedPicture));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

CourseCardForm::CourseCardForm(QWidget* card)
{
    card->setObjectName("CourseListWidgetItem");
    card->setFixedSize(940, 108);

    // The grey fill shows until a cover is set.
    labelImage = styled(place<QLabel>(card, "labelImage", {32, 0, 146, 88}), style::fill("#f2f4f7"));
    wgtInProgress = place(card, "wgtInProgress", {32, 0, 58, 58});
    wgtInProgress->setStyleSheet(style::picture(":/res/homepage/progressing.png"));

    QWidget* title = place(card, "layoutWidget", {207, 2, 300, 28});
    btnCourseName = make<PushButtonSubLength>(title, "btnCourseName", "课程名称");
    btnCourseName->setFocusPolicy(Qt::NoFocus);
    btnCourseName->setStyleSheet(style::rule(
        "QPushButton", style::fill("transparent") + style::text(14, "#454545") + "text-align:left;"));
    pushButtonShareCourse = iconButton(title, "pushButtonShareCourse", "分享课程", ":/res/homepage/share.png",
                                       ":/res/homepage/share_copy.png");
    pushButtonShareCourse->setFixedWidth(16);
    // Checkable so that it can switch to its second picture.
    pushButtonShareCourse->setCheckable(true);
    // The widest name fits: 270 + 8 spacing + 16 for the share button makes 294 of the 300 pixels.
    hbox(title, {btnCourseName, pushButtonShareCourse, stretch()}, {}, 8);

    labelTeacherName = place<QLabel>(card, "labelTeacherName", {207, 45, 190, 16}, "老师姓名");
    labelTeacherName->setStyleSheet(style::text(12, "#666666"));
    labelValidDate = place<QLabel>(card, "labelValidDate", {207, 70, 277, 16}, "日期");
    labelValidDate->setStyleSheet(style::text(12, "#9fa0a0"));

    labelCourseCode = place<QLabel>(card, "labelCourseCode", {622, 0, 220, 26});
    labelCourseCode->setStyleSheet(style::text(12, "#666666") +
                                   "padding-left:12px;border:1px solid #eaeaea;");
    pushButtonDuplicateCode =
        iconButton(card, "pushButtonDuplicateCode", "口令复制", ":/res/revise/copy_password_enable.png");
    // Belongs to no layout, so it is placed by hand, 8 pixels right of the code label, which ends
    // at 622 + 220 = 842.
    pushButtonDuplicateCode->move(850, 4);

    QWidget* actions = place(card, "layoutWidget1", {678, 40, 191, 28});
    pushButtonDeleteCourse =
        iconButton(actions, "pushButtonDeleteCourse", "删除课程", ":/res/revise/delete_course_enable.png");
    pushButtonEditCourse =
        iconButton(actions, "pushButtonEditCourse", "编辑课程", ":/res/revise/edit_course_enable.png");
    pushButtonEnterClassroom = sized<QPushButton>(actions, "pushButtonEnterClassroom", {54, 26}, "进入");
    pushButtonEnterClassroom->setStyleSheet(style::primaryButton(14, 5));
    // The leading stretch keeps the buttons at the right edge, and a hidden one leaves no gap
    // between the others.
    hbox(actions, {stretch(), pushButtonDeleteCourse, pushButtonEditCourse, pushButtonEnterClassroom}, {},
         26);
}

// Measures the full name first: up to 270 pixels it is shown whole, above that the button is fixed
// at 270 and the name elided to 233. The fixed width is not undone by a later short name.
void CourseCardForm::showCourseName(const QString& name)
{
    constexpr int widestName = 270;
    constexpr int elidedWidth = 233;
    if (btnCourseName->textWidth(name) > widestName) {
        btnCourseName->setFixedWidth(widestName);
        btnCourseName->setElidedText(name, elidedWidth);
    } else {
        // A single & in a button's text marks a shortcut key and is not drawn, so "R&D" is set as
        // "R&&D" to read "R&D".
        btnCourseName->setText(QString(name).replace('&', "&&"));
    }
}
