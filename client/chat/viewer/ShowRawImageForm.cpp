/*
 * Builds the viewer's widgets inside the given dialog: frame, picture area, holder with the
 * picture's label, tool strip and close button. The members keep the widgets that the dialog later
 * moves, fills or connects. Looks come from one style sheet that finds its widgets by object name,
 * so the names given here and the selectors must stay in step.
 */
#include "chat/viewer/ShowRawImageForm.h"

#include "chat/viewer/ViewerGeometry.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QPushButton>

namespace {

// The radii are half the heights set below: 18 makes the 36x36 `widget` a circle, and 20 gives the
// 40 high tool bar round ends.
const char dialogStyle[] = R"(
    #widgetContentSide { background-color: rgb(55, 55, 55); }
    #pageImagePlayer { border: 1px solid #e5e5e5; background: #f5f5f5; }
    #WidgetPictureTool { background: #F2F9FF; border: 1px solid #e5e5e5; border-radius: 20px; }
    #widget { background: black; border-radius: 18px; }
    #pushButtonClose { font: 22px "宋体"; color: white; background: transparent; border: none; })";

QPushButton* toolButton(QWidget* bar, const QString& name, int size, const QString& toolTip,
                        const QString& picture, const QString& checkedPicture = {})
{
    auto* button = sized<QPushButton>(bar, name, {size, size});
    button->setToolTip(toolTip);
    // Only a button with a second picture can be checked; of the four tools that is PButtonScale.
    button->setCheckable(!checkedPicture.isEmpty());
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style::pictureButton(picture, {}, checkedPicture));
    return button;
}

} // namespace

ShowRawImageForm::ShowRawImageForm(QWidget* dialog)
{
    dialog->setObjectName("ShowRawImageDialog");
    dialog->setWindowTitle("查看原图");
    // The positions below rely on this fixed size. The 941x601 area at (10, 10) leaves a margin of
    // 10 on each side of the 961x621 frame.
    dialog->setFixedSize(997, 649);
    dialog->setStyleSheet(dialogStyle);

    QWidget* frame = place(dialog, "widgetContentSide", {18, 18, 961, 621});
    QWidget* area = place(frame, "pageImagePlayer", {QPoint(10, 10), viewer::AreaSize});
    WidgetMain = place(area, "WidgetMain", area->rect());
    labelImage = make<QLabel>(WidgetMain, "labelImage");
    // The wheel zoom only resizes the label; without this the pixmap would keep its size.
    labelImage->setScaledContents(true);

    // Beside the holder, not in it: a narrow picture would cut the tools off.
    WidgetToolSide = place(area, "WidgetToolSide",
                           {viewer::toolStripPosition(area->rect(), false), viewer::ToolStripSize});
    QWidget* bar = place(WidgetToolSide, "WidgetPictureTool", {QPoint(9, 4), viewer::ToolBarSize});
    PButtonScale = toolButton(bar, "PButtonScale", 15, "适应窗口/支持拖拽", ":/res/classroom/缩放.png",
                              ":/res/classroom/缩放按下.png");
    pbReverse = toolButton(bar, "pbReverse", 14, "逆时针90℃旋转", ":/res/classroom/逆时针旋转.png");
    PButtonRotate = toolButton(bar, "PButtonRotate", 14, "顺时针90℃旋转", ":/res/classroom/顺时针旋转.png");
    pbImageZoom = toolButton(bar, "pbImageZoom", 14, "整体窗口放大", ":/res/classroom/imageZoom.png");
    hbox(bar, {PButtonScale, pbReverse, PButtonRotate, pbImageZoom});

    makeFrameless(dialog, place(dialog, "widgetTitele", {17, 0, 961, 41}));

    // Built after the title strip, because later siblings lie on top in Qt. The strip reaches x
    // 977 and the circle starts at 957, so the overlap belongs to the close button.
    QWidget* circle = place(dialog, "widget", {957, 0, 36, 36});
    pushButtonClose = place<QPushButton>(circle, "pushButtonClose", circle->rect(), "×");
    pushButtonClose->setCursor(Qt::PointingHandCursor);
    clearAutoDefaults(dialog);
}
