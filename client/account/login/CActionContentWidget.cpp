/*
 * Shows a text beside a small close button and, when that is clicked, emits the text; removing the
 * entry is left to whoever listens.
 */
#include "account/login/CActionContentWidget.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>

CActionContentWidget::CActionContentWidget(bool besideScrollBar, QWidget* parent) : QWidget(parent)
{
    setObjectName("CActionContentWidget");
    lbClassName = make<QLabel>(this, "lbClassName");
    lbClassName->setStyleSheet(style::text(14, "#333333") + style::fill("transparent"));
    auto* pbClose = sized<QPushButton>(this, "pbClose", {14, 14}, "×");
    pbClose->setStyleSheet(style::text(16, "black") + style::fill("transparent"));
    // Clicking the button leaves the keyboard focus where it was.
    pbClose->setFocusPolicy(Qt::NoFocus);
    hbox(this, {{lbClassName, 1}, pbClose}, {12, 0, besideScrollBar ? 14 : 2, 0});

    // The list underneath highlights the row that the pointer is on, so it has to see the pointer move.
    setMouseTracking(true);
    // The label covers most of the row. With the mouse passing through it, moves and clicks over
    // the text reach the row itself.
    lbClassName->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(pbClose, &QPushButton::clicked, this, &CActionContentWidget::on_pbClose_clicked);
}

void CActionContentWidget::setText(const QString& text)
{
    lbClassName->setText(text);
}

QString CActionContentWidget::text() const
{
    return lbClassName->text();
}

void CActionContentWidget::on_pbClose_clicked()
{
    emit signal_IconClicked(text());
}
