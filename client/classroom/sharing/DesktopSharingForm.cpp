/*
 * Builds the tool bar for desktop sharing: a pen switch, a row of size and colour swatches, and an
 * exit button. The swatches sit in two button groups whose ids are the indexes that Annotation
 * takes, so the dialog can pass a clicked id straight on. The swatches start hidden, and
 * showPalette() shows or hides them with the pen. No swatch starts checked; until one is clicked,
 * the pen has Annotation's own width 1 and red.
 */
#include "classroom/sharing/DesktopSharingForm.h"

#include "classroom/sharing/DialogDesktopSharing.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QButtonGroup>
#include <QPushButton>

namespace {

// The checked state, drawn as a white border, marks the current choice; the button groups are
// exclusive by default, so checking one swatch unchecks its neighbour.
QPushButton* makeSwatch(QWidget* parent, const QString& name, int side, const QColor& colour, int radius)
{
    auto* const swatch = sized<QPushButton>(parent, name, {side, side});
    swatch->setCheckable(true);
    swatch->setStyleSheet(style::rule("QPushButton", style::fill(colour.name(), radius)) +
                          style::rule("QPushButton:checked", "border: 1px solid white;"));
    return swatch;
}

} // namespace

DesktopSharingForm::DesktopSharingForm(QDialog* dialog)
{
    dialog->setObjectName("DialogDesktopSharing");
    dialog->setWindowTitle("共享桌面");
    makeFrameless(dialog);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);

    WidgetMain = sized(dialog, "WidgetMain", {490, DialogDesktopSharing::toolBarHeight});
    WidgetMain->setStyleSheet(style::rule("#WidgetMain", style::fill("rgb(40, 40, 40)", 15)));
    // The stretch below the bar takes up the rest of the window, so the bar stays at the top when
    // the dialog grows to the whole screen.
    vbox(dialog, {{WidgetMain, 0, Qt::AlignHCenter}, stretch()});

    pushButton_PenEnable = sized<QPushButton>(WidgetMain, "pushButton_PenEnable", {18, 24});
    pushButton_PenEnable->setCheckable(true);
    pushButton_PenEnable->setStyleSheet(
        style::pictureButton(":/res/homepage/pen_checked.png", {}, ":/res/homepage/pen_unchecked.png"));

    PButtonClose = sized<QPushButton>(WidgetMain, "PButtonClose", {40, 20}, "退出");
    PButtonClose->setStyleSheet(style::filledButton("#ff0000", 12, 10));

    hbox(WidgetMain, {pushButton_PenEnable, {buildPalette(), 1}, PButtonClose}, {9, 0, 9, 0}, 9);
    // The search is recursive and also finds the swatches, so it has to follow buildPalette().
    // Without focus or auto-default, Space and Enter typed during the sharing press none of these
    // buttons.
    for (QPushButton* button : WidgetMain->findChildren<QPushButton*>()) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    showPalette(false);
}

QWidget* DesktopSharingForm::buildPalette()
{
    QWidget* const palette = make(WidgetMain, "widget");
    QHBoxLayout* const row = hbox(palette);

    sizes = new QButtonGroup(palette);
    for (int index = 0; index < Annotation::widthCount; ++index) {
        // The sides are 4, 7, 10 and 13 pixels, and a radius of half the side makes the swatches
        // look like pen dots.
        const int side = 4 + 3 * index;
        const QString name = QString("pushButtonSize_%1").arg(index + 1);
        sizes->addButton(makeSwatch(palette, name, side, {162, 163, 166}, side / 2), index);
        row->addWidget(sizes->button(index));
    }

    colours = new QButtonGroup(palette);
    // Runs backwards, so the last colour is added to the row first. The ids still follow the
    // palette: "pushButtonColor_12" comes first and has id 11.
    for (int index = Annotation::colourCount - 1; index >= 0; --index) {
        const QString name = QString("pushButtonColor_%1").arg(index + 1);
        colours->addButton(makeSwatch(palette, name, 12, Annotation::paletteColour(index), 2), index);
        row->addWidget(colours->button(index));
    }
    return palette;
}

void DesktopSharingForm::showPalette(bool shown)
{
    // Needs both groups, so it may be called only after buildPalette(). The widget that holds the
    // swatches is not hidden itself.
    for (QAbstractButton* button : sizes->buttons() + colours->buttons())
        button->setVisible(shown);
}
