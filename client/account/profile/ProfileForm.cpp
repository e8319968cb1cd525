/*
 * Builds the profile page as children of the given widget, at fixed pixel positions, and keeps
 * pointers to those that are used later. The constructor adds the account rows first and the
 * picture editor second; within each part, a widget made later lies above its earlier siblings,
 * and several overlaps depend on that. Name and password are each an EditableField, whose
 * setEditing() switches between a locked line edit with a modify button and an open one with
 * cancel and set buttons. Nothing is connected to a click here.
 */
#include "account/profile/ProfileForm.h"

#include "account/AccountFields.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/widgetImageCut.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// A bare declaration without a selector. addEditButtons wraps it in a QLineEdit rule, while
// addPictureEditor appends it to other declarations.
const QString darkText = "color:#454545;";

QString linkStyle()
{
    return style::textButton(12, "#2D9DFF") + style::rule("QAbstractButton", "text-decoration:underline;");
}

// Completes a field whose `edit` and `modify` already exist: the parent is taken from `edit`, and
// setEditing() at the end uses all four pointers. Both buttons sit at x 318 and 378 on either row,
// so only `top` differs.
void addEditButtons(EditableField& field, const QString& suffix, int top)
{
    QWidget* page = field.edit->parentWidget();
    field.cancel = place<QPushButton>(page, "pushButtonCancel" + suffix, {318, top, 48, 20}, "取消");
    field.cancel->setStyleSheet(style::filledButton("#b5b5b6", 12, 3));
    field.set = place<QPushButton>(page, "pushButtonSet" + suffix, {378, top, 48, 20}, "确定");
    field.set->setStyleSheet(style::primaryButton(12, 3));
    // Setting a style sheet replaces the old one, so the present sheet is put in front to keep the
    // look that field::underlined gave the edit.
    field.edit->setStyleSheet(field.edit->styleSheet() + style::rule("QLineEdit", darkText));
    // Starts the field locked, with only `modify` showing.
    field.setEditing(false);
}

} // namespace

// Needs all four pointers to be set. `modify` is never visible together with `cancel` and `set`,
// which is what lets them share space: the password's `modify` covers x 301 to 328 and its
// `cancel` begins at 318.
void EditableField::setEditing(bool editing) const
{
    // Enabling comes before setFocus(), because a disabled widget cannot take the focus.
    edit->setEnabled(editing);
    if (editing)
        edit->setFocus();
    modify->setVisible(!editing);
    cancel->setVisible(editing);
    set->setVisible(editing);
}

ProfileForm::ProfileForm(QWidget* page)
{
    page->resize(940, 524);
    auto* background = make(page, "widgetBackground");
    // The selector names this one widget, so the white fill does not spread to the labels and
    // buttons inside it.
    background->setStyleSheet(style::rule("#widgetBackground", style::fill("white")));
    vbox(page, {background});

    addAccountRows(background);
    addPictureEditor(background);
    // Push buttons in a QDialog are auto-default, so Enter in a line edit could press one of them.
    // This comes after both add functions, when their buttons exist.
    clearAutoDefaults(page); // it is part of a dialog
}

void ProfileForm::addAccountRows(QWidget* page)
{
    labelPhoto = place<CircleImageLabel>(page, "labelPhoto", {54, 29, 68, 68});

    name.edit = field::underlined(page, "lineEditUsername", {138, 30, 146, 20}, {}, field::maxNameLength,
                                  field::namePattern);
    name.modify = place<QPushButton>(page, "pushButtonModifyUserName", {303, 32, 14, 14});
    name.modify->setStyleSheet(
        style::pictureButton(":/res/personal_profile/edit.png", ":/res/personal_profile/edit_hover.png"));
    addEditButtons(name, "UserName", 29);

    labelPhoneCaption = place<QLabel>(page, "label_3", {138, 59, 56, 17}, "手机号：");
    labelPhoneNo = place<QLabel>(page, "labelPhoneNo", {190, 59, 101, 17});
    auto* passwordCaption = place<QLabel>(page, "label_4", {139, 89, 49, 17}, "密码 ：");
    for (QLabel* label : {labelPhoneCaption, labelPhoneNo, passwordCaption})
        label->setStyleSheet(style::text(12, "#666666"));

    password.edit = field::underlined(page, "lineEditPassword", {184, 88, 100, 20}, {},
                                      field::maxPasswordLength, field::lettersAndDigits);
    password.modify =
        styled(place<QPushButton>(page, "pushButtonModifyPassword", {301, 90, 28, 16}, "修改"), linkStyle());
    addEditButtons(password, "Password", 87);

    // Lies over the right end of the password edit, which spans x 184 to 283 while the eye starts
    // at 275. It must be made after the edit to stay on top and get the clicks.
    pushButtonShowEye = place<QPushButton>(page, "pushButtonShowEye", {275, 91, 20, 16});
    pushButtonShowEye->setCheckable(true);
    pushButtonShowEye->setStyleSheet(style::pictureButton(":/res/personal_profile/eye_closed.png", {},
                                                          ":/res/personal_profile/eye_open.png"));
}

void ProfileForm::addPictureEditor(QWidget* page)
{
    styled(place<QLabel>(page, "pushButtonSettingPhoto", {57, 142, 61, 18}, "设置头像"),
           style::font(14) + darkText);
    pushButtonHelp = place<QPushButton>(page, "pushButtonHelp", {116, 141, 21, 21});
    pushButtonHelp->setCheckable(true);
    pushButtonHelp->setStyleSheet(style::helpButton());

    widgetFile = place<widgetImageCut>(page, "widgetFile", {59, 173, 180, 180});
    // Laid over the view, so that they are no part of the picture that the view hands over.
    labelNoPicture = place<QLabel>(page, "labelNoPicture", widgetFile->geometry());
    labelNoPicture->setStyleSheet(style::picture(":/res/personal_profile/upload_head.png"));
    auto* frame = styled(place(page, "widgetFileFrame", widgetFile->geometry()), "border:1px solid #EAEAEA;");
    // Label and frame cover the whole view. Without this attribute they would take the mouse
    // presses and drags meant for widgetFile below them.
    labelNoPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    pushButtonFile =
        styled(place<QPushButton>(page, "pushButtonFile", {61, 363, 50, 18}, "上传图片"), linkStyle());
    pushButtonDown = place<QPushButton>(page, "pushButtonDown", {124, 361, 21, 21});
    pushButtonDown->setStyleSheet(style::pictureButton(":/res/revise/zoom_out.png"));
    pushButtonAdd = place<QPushButton>(page, "pushButtonAdd", {157, 361, 21, 21});
    pushButtonAdd->setStyleSheet(style::pictureButton(":/res/revise/zoom_in.png"));
    // Holding a zoom button down keeps sending clicks, so the zoom goes on until it is released.
    for (QPushButton* zoom : {pushButtonDown, pushButtonAdd})
        zoom->setAutoRepeat(true);
    pushButtonCut = place<QPushButton>(page, "pushButtonCut", {230, 361, 21, 21});
    pushButtonCut->setStyleSheet(style::pictureButton(":/res/revise/crop.png"));
    pushButtonCut->hide();

    PButtonCancel = place<QPushButton>(page, "PButtonCancel", {94, 425, 86, 30}, "取消");
    PButtonCancel->setStyleSheet(style::filledButton("#666666", 14));
    PButtonOk =
        styled(place<QPushButton>(page, "PButtonOk", {199, 425, 86, 30}, "确定"), style::primaryButton(14));

    // Made last so that it shows above what it overlaps: it reaches down to y 185, and the picture
    // view starts at 173.
    widgetHelpTips = place(page, "widgetHelpTips", {135, 136, 193, 50});
    widgetHelpTips->setStyleSheet(
        style::rule("#widgetHelpTips", style::picture(":/res/personal_profile/upload_help_tips.png")));
    auto* tips = place<QLabel>(widgetHelpTips, "lHelpTips", {12, 0, 175, 32}, "仅支持 jpg、png图片格式");
    tips->setStyleSheet(style::text(12, "#666666", "微软雅黑"));
    tips->setAlignment(Qt::AlignCenter);
    widgetHelpTips->hide();
}
