#include "foundation/update/DialogDownloadProgress.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QProgressBar>

DialogDownloadProgress::DialogDownloadProgress(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Tova升级");
    setFixedSize(541, 85);
    setWindowFlag(Qt::FramelessWindowHint);
    setStyleSheet(style::rule("QDialog", "background:white;border:1px solid #489EF6;"));

    auto* strip = styled(place(this, "widget", {0, 0, 541, 26}), "background-color: #489EF6;");
    auto* title =
        styled(place<QLabel>(strip, "label", {0, 4, 111, 18}, "正在下载升级包"), style::text(14, "white"));
    title->setAlignment(Qt::AlignCenter);

    progressBar = place<QProgressBar>(this, "progressBar", {40, 46, 471, 20});
    progressBar->setStyleSheet(
        style::rule("QProgressBar", style::text(16, "black", "微软雅黑") +
                                        "background:white;border:1px solid #489EF6;border-radius:5px;") +
        style::rule("QProgressBar::chunk", style::fill("#00adff", 3) + "margin:2px;"));
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setValue(0);
}

void DialogDownloadProgress::setPercent(int percent)
{
    progressBar->setValue(percent);
}
