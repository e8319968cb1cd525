/*
 * Builds a frameless window that paints its own drop shadow: the constructor lays a white page
 * inside a margin, and paintEvent fills that margin with shadow pictures. The agreement is read
 * from a resource into a word-wrapped label within a scroll area. Both buttons end the dialog with
 * the same accepted result, so a caller cannot tell them apart by it.
 */
#include "account/signup/UserAgreementDialog.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int shadow = 5;
const QString family = "微软雅黑";

// A resource that cannot be opened gives an empty text, so the window then opens with a blank
// body.
QString agreementText()
{
    QFile file(":/res/agreement.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QScrollArea* makeBody(QWidget* parent)
{
    auto* area = make<QScrollArea>(parent, "scrollArea");
    area->setStyleSheet(style::rule("QScrollArea,QLabel", style::fill("white")));
    area->verticalScrollBar()->setStyleSheet(style::slimScrollBars("#9b9b9b") +
                                             style::rule("QScrollBar:vertical", "width:10px;") +
                                             style::rule("QScrollBar::handle", "border-radius:5px;"));
    auto* body = styled(make<QLabel>(area, "label_2", agreementText()), style::text(13, "#9b9b9b", family));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignTop);
    body->setMargin(12);
    area->setWidget(body);
    // The label takes the width of the viewport, so its text wraps to the window and the surplus
    // is scrolled vertically.
    area->setWidgetResizable(true);
    return area;
}

} // namespace

UserAgreementDialog::UserAgreementDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("UserAgreementDialog");
    setWindowTitle("用户协议");
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    // setWindowFlags replaces all flags, so calling it after this would drop any that
    // makeFrameless sets.
    makeFrameless(this, this);
    // A screen with 1280x700 free gives a window of 1280x700; one with 1920x1040 free leaves it at
    // 1290x730.
    resize(QSize(1290, 730).boundedTo(screen()->availableSize()));

    auto* page = styled(make(this, "widget"), style::rule("#widget", style::fill("white")) +
                                                  style::rule("QPushButton", "font-weight:bold;"));
    auto* back = styled(make<QPushButton>(page, "pushButtonReturn", "< 用户协议"),
                        style::textButton(16, "#9b9b9b", "#2d9dff"));
    auto* close =
        styled(make<QPushButton>(page, "pushButtonClose", "×"), style::textButton(21, "#9b9b9b", "#2d9dff"));
    auto* title =
        styled(make<QLabel>(page, "label", "Tova平台用户服务协议"), style::text(16, "#454545", family));
    title->setAlignment(Qt::AlignCenter);
    QScrollArea* body = makeBody(page);
    body->setFocus();

    vbox(page, {hbox(nullptr, {back, stretch(), close}), gap(36), title, gap(16), {body, 1}},
         {16, 12, 16, 12});
    // This margin must equal the strip that paintEvent fills, hence the shared constant.
    vbox(this, {page}, {shadow, shadow, shadow, shadow});

    for (QPushButton* button : {back, close})
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

void UserAgreementDialog::paintEvent(QPaintEvent*)
{
    // Example for 1290x730: right is 1285, bottom 725, across 1280 and down 720, so the corners
    // are 5x5 and the edges fill the space between them without overlap.
    const int right = width() - shadow;
    const int bottom = height() - shadow;
    const int across = right - shadow;
    const int down = bottom - shadow;
    const std::pair<const char*, QRect> pieces[] = {
        {":/res/shadow/square_left_top.png", {0, 0, shadow, shadow}},
        {":/res/shadow/square_right_top.png", {right, 0, shadow, shadow}},
        {":/res/shadow/square_left_bottom.png", {0, bottom, shadow, shadow}},
        {":/res/shadow/square_right_bottom.png", {right, bottom, shadow, shadow}},
        {":/res/shadow/horizontal_left.png", {0, shadow, shadow, down}},
        {":/res/shadow/horizontal_right.png", {right, shadow, shadow, down}},
        {":/res/shadow/fillet_vertical_top.png", {shadow, 0, across, shadow}},
        {":/res/shadow/fillet_vertical_bottom.png", {shadow, bottom, across, shadow}},
    };
    QPainter painter(this);
    for (const auto& [path, place] : pieces)
        painter.drawPixmap(place, QPixmap(path));
}
