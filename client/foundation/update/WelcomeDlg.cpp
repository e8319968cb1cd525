#include "foundation/update/WelcomeDlg.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QPushButton>

namespace {

const char* const banners[] = {":/res/welcome/banner1.png", ":/res/welcome/banner2.png",
                               ":/res/welcome/banner3.png", ":/res/welcome/banner4.png",
                               ":/res/welcome/banner5.png"};
constexpr int pageCount = std::size(banners);
constexpr int pageMs = 3000;

} // namespace

WelcomeDlg::WelcomeDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Tova");
    setFixedSize(672, 428);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    makeFrameless(this);

    lblPic = place<QLabel>(this, "lblPic", rect());
    addButtons();
    showPage(0);

    connect(&pageTimer, &QTimer::timeout, this, &WelcomeDlg::NextPage);
    pageTimer.start(pageMs);
}

void WelcomeDlg::addButtons()
{
    // The arrows are hidden: the pages turn by themselves, and the dots are enough.
    auto* previous = place<QPushButton>(this, "btnPreviousPage", {20, 180, 60, 60}, "<");
    auto* next = place<QPushButton>(this, "btnNextPage", {560, 180, 60, 60}, ">");
    for (QPushButton* arrow : {previous, next})
        styled(arrow, style::filledButton("#2b8199", 36, 30))->hide();
    connect(previous, &QPushButton::clicked, this, &WelcomeDlg::PreviousPage);
    connect(next, &QPushButton::clicked, this, &WelcomeDlg::NextPage);

    auto* skip = place<QPushButton>(this, "btnIgnore", {584, 366, 56, 28}, "跳过");
    skip->setStyleSheet(style::text(14, "#f2f2f2") + style::fill("rgba(0,0,0,128)", 4) + "outline:none;");
    connect(skip, &QPushButton::clicked, this, &QDialog::accept);

    for (int page = 0; page < pageCount; ++page) {
        const QString name = page == 0 ? "pushButton" : QString("pushButton_%1").arg(page + 1);
        auto* dot = place<QPushButton>(this, name, {285 + 20 * page, 386, 8, 8});
        dot->setFocusPolicy(Qt::NoFocus);
        connect(dot, &QPushButton::clicked, this, [this, page] { showPage(page); });
        dots << dot;
    }
}

void WelcomeDlg::showPage(int index)
{
    if (index < 0 || index >= pageCount)
        return;
    lblPic->setStyleSheet(style::picture(banners[index]));
    for (QPushButton* dot : qAsConst(dots)) {
        const bool current = dot == dots.at(index);
        dot->setStyleSheet(
            style::picture(current ? ":/res/welcome/bannecheck.png" : ":/res/welcome/banneuncheck.png"));
    }
}

void WelcomeDlg::showWelcome()
{
    showInFront(this);
}

void WelcomeDlg::slot_WelComeVer(bool newerVersion)
{
    if (!newerVersion)
        showWelcome();
}

void WelcomeDlg::NextPage()
{
    turnPage(1);
}

void WelcomeDlg::PreviousPage()
{
    turnPage(-1);
}

void WelcomeDlg::turnPage(int step)
{
    currentPage = (currentPage + step + pageCount) % pageCount;
    showPage(currentPage);
}
