/*
 * Builds the screenshot overlay's widgets: a translucent sheet over the window and, on it, the
 * selection frame, the size label and the tool bar. These three are in no layout, because the
 * overlay places them itself once the user drags. Mouse events on the sheet pass up to the
 * overlay, which does the selecting, while the tool bar keeps its own. The dialog is the root of
 * the widget tree and so deletes the widgets.
 */
#include "classroom/sharing/ClassOutScreenshotForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

namespace {

constexpr int toolBarHeight = 38;

QString choiceLook()
{
    // The :checked rule replaces just the picture; the 18 pixel size comes from the plain
    // indicator rule in both states.
    return style::rule("QCheckBox", style::text(16, "white")) +
           style::rule("QCheckBox::indicator",
                       "width: 18px; height: 18px; image: url(:/res/revise/uncheck.png);") +
           style::rule("QCheckBox::indicator:checked", "image: url(:/res/revise/check.png);");
}

} // namespace

ClassOutScreenshotForm::ClassOutScreenshotForm(QDialog* overlay)
{
    overlay->setObjectName("ClassOutScreenshot");
    overlay->setWindowTitle("截图");
    overlay->resize(493, 310);
    overlay->setCursor(Qt::CrossCursor);
    makeFrameless(overlay);
    // The flags are set before the window is first shown, as changing them hides a visible window
    // in Qt.
    overlay->setWindowFlag(Qt::WindowStaysOnTopHint);

    // The selector by object name keeps this background from spreading to the widgets inside.
    WidgetMain = styled(make(overlay, "WidgetMain"), "#WidgetMain { background: rgba(200, 200, 200, 0.3); }");
    vbox(overlay, {WidgetMain});

    LabelCut = make<QLabel>(WidgetMain, "LabelCut");
    LabelCut->setStyleSheet("background: rgba(222, 222, 222, 111); border: 1px solid rgb(85, 170, 255);");
    labelResolution = sized<QLabel>(WidgetMain, "labelResolution", {0, 24});
    labelResolution->setStyleSheet(style::text(16, "white") + "background: black; padding: 0 12px;");
    // Sets WidgetOperate, so it has to run before the hide() calls below.
    buildToolBar();

    // Widgets hidden explicitly stay hidden when the overlay is shown; without this they would
    // appear with it.
    LabelCut->hide();
    labelResolution->hide();
    WidgetOperate->hide();
}

void ClassOutScreenshotForm::buildToolBar()
{
    WidgetOperate = sized(WidgetMain, "WidgetOperate", {0, toolBarHeight});
    // The check boxes get their look from this sheet, since style sheets also apply to a widget's
    // descendants.
    WidgetOperate->setStyleSheet(style::rule("#WidgetOperate", style::fill("#727171")) + choiceLook());
    WidgetOperate->setAttribute(Qt::WA_NoMousePropagation); // a click beside a button must not cancel

    CBoxShare = sized<QCheckBox>(WidgetOperate, "CBoxShare", {120, toolBarHeight}, "共享截图");
    // Sharing is ticked from the start; ClassOutScreenshot::offerSharing() can untick and hide the
    // box.
    CBoxShare->setChecked(true);
    CBoxSave = sized<QCheckBox>(WidgetOperate, "CBoxSave", {136, toolBarHeight}, "保存到云盘");

    QWidget* const buttons = sized(WidgetOperate, "widget", {118, toolBarHeight});
    PButtonCancel = sized<QPushButton>(buttons, "PButtonCancel", {27, 27});
    PButtonCancel->setStyleSheet(style::pictureButton(":/res/revise/cancel.png"));
    PButtonOk = sized<QPushButton>(buttons, "PButtonOk", {27, 27});
    PButtonOk->setStyleSheet(style::pictureButton(":/res/revise/confrim.png"));
    // Enter would press a default button even while it is hidden, before anything is selected.
    for (QPushButton* button : {PButtonCancel, PButtonOk})
        button->setAutoDefault(false);
    hbox(buttons, {PButtonCancel, PButtonOk});

    hbox(WidgetOperate, {gap(27), CBoxShare, CBoxSave, buttons});
}
