/*
 * Builds the sharing dialog at fixed pixel positions: a background frame, in it a title bar, and
 * below that a body with three columns of the same make. Each rectangle counts from the top left
 * corner of the widget's parent. The constructor keeps pointers to the title bar and the buttons,
 * and leaves connecting them to the dialog.
 */
#include "homepage/sharing/ShareCourseForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"

#include <QPushButton>

namespace {

/// One way of sharing: its picture over its name over its button, which is returned.
QPushButton* addColumn(QWidget* body, int left, const QString& picture, const QString& caption,
                       const QString& buttonName, const QString& buttonText)
{
    // A column is 88 wide, so a picture 36 wide is centred by an offset of (88 - 36) / 2 = 26.
    styled(place<QLabel>(body, {}, {left + 26, 28, 36, 34}), style::picture(picture));
    auto* label = styled(place<QLabel>(body, {}, {left, 75, 88, 16}, caption), style::text(12, "#333333"));
    label->setAlignment(Qt::AlignCenter);
    return styled(place<QPushButton>(body, buttonName, {left, 109, 88, 27}, buttonText),
                  style::primaryButton(12));
}

} // namespace

ShareCourseForm::ShareCourseForm(QWidget* dialog)
{
    dialog->setObjectName("ShareCourseDialog");
    dialog->setWindowTitle("分享");
    dialog->setFixedSize(413, 234);

    QWidget* frame = place(dialog, "frame", dialog->rect());
    // The selector limits the background to the frame, as a bare declaration would pass on to its
    // children; it must match the name given above.
    frame->setStyleSheet(style::rule("#frame", style::picture(":/res/home_page/ShareBackground.png")));

    WidgetTitle = place(frame, "WidgetTitle", {21, 13, 371, 28});
    WidgetTitle->setStyleSheet(style::rule("#WidgetTitle", style::titleBar("#4b4b53", 4)));
    styled(place<QLabel>(WidgetTitle, "label_4", {15, 7, 13, 13}),
           style::picture(":/res/home_page/ShareTitle.png"));
    styled(place<QLabel>(WidgetTitle, "labelTitle", {34, 6, 40, 16}, "分享"), style::text(12, "white"));
    pushButtonClose = place<QPushButton>(WidgetTitle, "pushButtonClose", {344, 6, 16, 16}, "×");
    styleTitleButton(pushButtonClose, 15, "white");

    // The body begins where the title bar ends, 13 + 28 = 41. Its last column reaches to 259 + 88
    // = 347 of the 371 pixels.
    QWidget* body = place(frame, "widget", {21, 41, 371, 164});
    pbInteractiveShare = addColumn(body, 22, ":/res/home_page/interactiveShare.png", "互动分享",
                                   "pbInteractiveShare", "复制互动链接");
    PButtonCreateCourseWallPaper = addColumn(body, 143, ":/res/home_page/LiveShare.png", "直播分享",
                                             "PButtonCreateCourseWallPaper", "生成直播海报");
    pbNetworkSchoolShare = addColumn(body, 259, ":/res/home_page/NetworkSchoolShare.png", "网校分享",
                                     "pbNetworkSchoolShare", "复制网校链接");
}
