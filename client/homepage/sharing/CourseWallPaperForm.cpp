#include "homepage/sharing/CourseWallPaperForm.h"

#include "BuildSettings.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"

#include <QPushButton>

CourseWallPaperForm::CourseWallPaperForm(QWidget* dialog)
{
    dialog->setObjectName("CourseWallPaperDialog");
    dialog->setWindowTitle("海报");
    dialog->setFixedSize(400, 670);

    widgetTop = place(dialog, "widgetTop", {0, 0, 400, 39});
    widgetTop->setStyleSheet(
        style::rule("#widgetTop", "background:#f2f2f2;border-bottom:1px solid #dedede;"));
    pushButtonClose = place<QPushButton>(widgetTop, "pushButtonClose", {369, 9, 22, 22}, "×");
    styleTitleButton(pushButtonClose, 20, "#333333");

    widgetMap = place(dialog, "widgetMap", {0, 39, 400, 631});
    widgetMap->setStyleSheet(style::rule(
        "#widgetMap", "background:white;" + style::picture(":/res/revise/course_share_background.png")));

    const auto label = [this](const QString& name, const QString& look, const QString& text = {}) {
        return styled(make<QLabel>(widgetMap, name, text), look);
    };
    const auto centredLine = [this](int top, std::initializer_list<BoxItem> labels) {
        hbox(place(widgetMap, {}, {0, top, 400, 22}), {stretch(), hbox(nullptr, labels), stretch()});
    };
    const QString ink = "#595757";

    labelTeacherImage = place<QLabel>(widgetMap, "labelTeacherImage", {170, 21, 60, 60});
    labelTeacherName = label("labelTeacherName", style::text(16, ink));
    centredLine(90, {label("label", style::text(16, ink), "老师："), labelTeacherName});

    // A name of forty characters takes three lines.
    labelCourseName = label("labelCourseName", style::text(18, ink) + "font-weight:bold;");
    labelCourseName->setGeometry(40, 115, 320, 72);
    labelCourseName->setAlignment(Qt::AlignCenter);
    labelCourseName->setWordWrap(true);

    centredLine(210, {label("label_2", style::text(12, ink), "课程计划:")});
    labelCourseTime = label("labelCourseTime", style::text(12, ink));
    centredLine(240, {labelCourseTime});

    labelQrCode = place<QLabel>(widgetMap, "labelQrCode", {130, 284, 140, 140});
    labelUserName = label("labelUserName", style::text(12, "#2d9dff"));
    centredLine(440, {labelUserName, label("label_6", style::text(12, ink), "邀请您加入，长按识别查看")});

    pushButtonDuplicate = place<QPushButton>(widgetMap, "pushButtonDuplicate", {160, 480, 80, 26}, "复制");
    pushButtonDuplicate->setStyleSheet(style::filledButton("#0a8dff", 12, 3));
    centredLine(530, {label("label_7", style::text(12, "#685dac"), build::creditLine)});
}
