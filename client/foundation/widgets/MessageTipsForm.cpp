#include "foundation/widgets/MessageTipsForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>

MessageTipsForm::MessageTipsForm(QWidget* box)
{
    box->setObjectName("MessageTips");
    box->setWindowTitle("Dialog");
    box->setFixedSize(313, 207);

    auto* shadow = make(box, "widgetShadow");
    shadow->setStyleSheet(
        style::rule("#widgetShadow", style::picture(":/res/home_page/MsgTips_background.png")));
    vbox(box, {shadow});

    auto* top = sized(shadow, "WidgetTop", {0, 32});
    top->setStyleSheet(style::rule("#WidgetTop", style::titleBar("#4b4b53", 4)));
    LabelTitle = styled(sized<QLabel>(top, "LabelTitle", {0, 24}, "提示"), style::text(14, "white"));
    PButtonClose = sized<QPushButton>(top, "PButtonClose", {24, 24}, "×");
    PButtonClose->setStyleSheet(style::text(16, "white") + style::fill("transparent"));
    PButtonClose->setFlat(true);
    hbox(top, {LabelTitle, stretch(), PButtonClose}, {10, 5, 0, 5});

    LabelContent =
        styled(make<QLabel>(shadow, "LabelContent"), style::text(14, "#333333") + "padding:0 8px;");
    LabelContent->setAlignment(Qt::AlignCenter);
    LabelContent->setWordWrap(true);

    WidgetBottom = sized(shadow, "WidgetBottom", {0, 40});
    PButtonCancel = sized<QPushButton>(WidgetBottom, "PButtonCancel", {90, 26}, "取消");
    PButtonCancel->setStyleSheet(style::filledButton("#666666", 14, 3));
    PButtonOk =
        styled(sized<QPushButton>(WidgetBottom, "PButtonOk", {90, 26}, "确定"), style::primaryButton(14, 3));
    hbox(WidgetBottom, {PButtonCancel, PButtonOk}, {0, 0, 0, 12});

    // The keys belong to the box, which may be capturing a hot key.
    for (QPushButton* button : {PButtonClose, PButtonCancel, PButtonOk})
        button->setFocusPolicy(Qt::NoFocus);

    vbox(shadow, {top, {LabelContent, 1}, WidgetBottom, gap(10)}, {21, 14, 21, 29});
}
