/*
 * Builds the widgets of the device test at fixed pixel positions and hands the ones the dialog
 * works with back through the struct's pointers. The constructor makes a title bar and a body, and
 * the helpers place captions, boxes, switches and previews in the body. No signal is connected
 * here; that is left to the dialog. The object names matter, because style selectors and the
 * dialog's log lines use them.
 */
#include "classroom/devices/EquipmentTestingForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QComboBox>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr char captionColor[] = "#93959B";
constexpr char hintColor[] = "#969696";

QString picture(const QString& name)
{
    return ":/res/DialogEquipmentTesting/" + name + ".png";
}

// Positions count from the body's corner, not the dialog's. The texts do not change later, so no
// pointers to these labels are kept.
void addCaptions(QWidget* body)
{
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
        int fontPixels;
        const char* color;
    } captions[] = {
        {"labelChooseCamera", {24, 13, 167, 16}, "摄像头1", 16, captionColor},
        {"label", {24, 98, 70, 12}, "摄像头开关", 14, captionColor},
        {"labelChooseCamera_2", {374, 13, 167, 16}, "摄像头2", 16, captionColor},
        {"label_2", {374, 98, 70, 12}, "摄像头开关", 14, captionColor},
        {"labelMicrophone", {30, 350, 81, 16}, "输入设备", 16, captionColor},
        {"labelInfo1", {24, 461, 154, 12}, "对着麦克风说话测试声音", 14, hintColor},
        {"labelVoiceBox", {372, 350, 111, 16}, "音频输出设备", 16, captionColor},
        {"labelInfo2", {374, 436, 168, 13}, "点击播放图标播放测试音乐", 14, hintColor},
    };
    // The rectangles are those of the bare characters; fonts need a little room around them.
    constexpr QMargins room(0, 3, 6, 3);
    // The margins turn {24, 98, 70, 12} into a label at (24, 95) that is 76 wide and 18 high.
    for (const auto& caption : captions) {
        styled(place<QLabel>(body, caption.name, caption.geometry + room, caption.text),
               style::text(caption.fontPixels, caption.color));
    }
}

QComboBox* addBox(QWidget* body, const QString& name, const QPoint& at)
{
    auto* box = place<QComboBox>(body, name, {at, QSize(320, 32)});
    box->setFocusPolicy(Qt::NoFocus);
    // combobox-popup:0 makes Qt open a plain list under the box instead of a menu-like pop-up laid
    // over it. The disabled rule shows while the device is being tested.
    box->setStyleSheet(
        style::rule("QComboBox", style::text(16, captionColor) +
                                     "border:1px solid #666666;background:#474747;padding-left:12px;"
                                     "combobox-popup:0;") +
        style::rule("QComboBox:disabled", "color:#6f7175;border-color:#4d4d4d;background:#393939;") +
        style::rule("QComboBox::drop-down", "width:25px;border:none;") +
        style::rule("QComboBox::down-arrow", "width:12px;height:12px;image:url(" + picture("下拉") + ");") +
        style::rule("QListView", style::text(14, "#b1b1b1") + "background:#272727;outline:none;") +
        style::rule("QListView::item", "height:30px;") +
        style::rule("QListView::item:selected", "color:white;background:#373737;"));
    box->setView(new QListView(box)); // After the style sheet, or the list would not take it.
    return box;
}

QPushButton* addToggle(QWidget* body, const QString& name, const QRect& geometry,
                       const QString& off = "device_close", const QString& on = "device_open")
{
    auto* toggle = place<QPushButton>(body, name, geometry);
    // Being checkable, the button passes its new state with clicked, which the dialog's handlers
    // take as start or stop.
    toggle->setCheckable(true);
    toggle->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could click one.
    toggle->setAutoDefault(false);
    return styled(toggle, style::pictureButton(picture(off), {}, picture(on)));
}

// The size given here is also the size of the shown frames, because the dialog scales each frame
// to the label.
QLabel* addPreview(QWidget* body, const QString& name, int x)
{
    return styled(place<QLabel>(body, name, {x, 142, 317, 178}), style::picture(picture("pic")));
}

} // namespace

EquipmentTestingForm::EquipmentTestingForm(QWidget* dialog)
{
    dialog->setObjectName("DialogEquipmentTesting");
    dialog->setWindowTitle("设备检测");
    dialog->setWindowIcon(QIcon(":/res/homepage/TovaPcClient.png"));
    // The height is the 34 of the title bar plus the 524 of the body, so the two must change
    // together.
    dialog->setFixedSize(707, 558);

    WidgetTop = place(dialog, "WidgetTop", {0, 0, 707, 34});
    // The #WidgetTop selector keeps the background and rounded corners off the child widgets. The
    // title bar rounds the upper corners and the body the lower ones, which together give one
    // rounded window.
    WidgetTop->setStyleSheet(
        "#WidgetTop{background:#242424;border-top-left-radius:10px;border-top-right-radius:10px;}");
    styled(place<QLabel>(WidgetTop, "LabelTitle", {21, 3, 64, 30}, "设置"), style::text(16, "white"));
    PButtonClose = place<QPushButton>(WidgetTop, "PButtonClose", {665, 7, 22, 21}, "×");
    PButtonClose->setStyleSheet("font:bold 16pt \"宋体\";color:white;" + style::fill("transparent"));
    PButtonClose->setFocusPolicy(Qt::NoFocus);
    PButtonClose->setAutoDefault(false);

    auto* body = place(dialog, "WidgetBottom", {0, 34, 707, 524});
    body->setStyleSheet(
        "#WidgetBottom{background:#282828;border-bottom-left-radius:10px;border-bottom-right-radius:10px;}");
    addCaptions(body);

    // The inner braces fill the DeviceControls base, box before switch; the preview follows as the
    // member CameraControls adds.
    cameras[0] = {{addBox(body, "CBoxVideo1", {19, 38}), addToggle(body, "PButtonVideo1", {113, 96, 40, 20})},
                  addPreview(body, "LabelVideo1", 19)};
    cameras[1] = {
        {addBox(body, "CBoxVideo2", {369, 39}), addToggle(body, "PButtonVideo2", {459, 96, 40, 20})},
        addPreview(body, "LabelVideo2", 368)};
    microphone = {addBox(body, "CBoxAudioIn", {19, 379}),
                  addToggle(body, "PButtonAudioIn", {203, 458, 40, 20})};
    speaker = {addBox(body, "CBoxAudioOut", {367, 379}),
               addToggle(body, "PButtonAudioOut", {552, 432, 23, 23}, "play", "pause")};

    PBarAudioIn = place<QProgressBar>(body, "PBarAudioIn", {19, 436, 320, 6});
    PBarAudioIn->setTextVisible(false);
    // The bar keeps Qt's default range of 0 to 100, which the dialog's level calculation relies
    // on. The 30 stands until the microphone switch is first clicked.
    PBarAudioIn->setValue(30);
    PBarAudioIn->setStyleSheet(style::rule("QProgressBar", style::fill("#9b9b9b", 3)) +
                               style::rule("QProgressBar::chunk", style::fill("#00c8ff", 3)));
}
