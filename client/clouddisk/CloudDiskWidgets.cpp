#include "clouddisk/CloudDiskWidgets.h"

#include "clouddisk/CloudDiskStyle.h"
#include "clouddisk/MediaPreview.h"
#include "clouddisk/ResourceList.h"
#include "foundation/widgets/Form.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>

CloudDiskWidgets::CloudDiskWidgets(QWidget* disk)
{
    disk->setObjectName("CloudDiskForm");
    disk->resize(940, 564);
    auto* frame = make(disk, "widgetCloudDisk");
    frame->setStyleSheet(style::rule("#widgetCloudDisk", style::fill("white")) +
                         "QWidget{background:transparent;}" + "QToolTip{background:white;color:#333333;}");
    vbox(disk, {frame});

    makeTitleBar(frame);

    auto* pathBar = sized(frame, "widgetPath", {0, 48});
    PButtonBack = styled(make<QPushButton>(pathBar, "PButtonBack", "返回"), cloudStyle::link("#2d9dff", 14));
    PButtonBack->setIcon(QIcon(":/res/clouddisk/back.png"));
    labelPath = styled(make<QLabel>(pathBar, "labelPath"), style::text(14, "#666666"));
    labelPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hbox(pathBar, {PButtonBack, {labelPath, 1}}, {30, 0, 30, 0}, 16);

    stackedWidgetContent = make<QStackedWidget>(frame, "stackedWidgetContent");
    pageList = make<ResourceList>(stackedWidgetContent, "pageList");
    pagePreview = make<MediaPreview>(stackedWidgetContent, "pagePreview");
    stackedWidgetContent->addWidget(pageList);
    stackedWidgetContent->addWidget(pagePreview);

    vbox(frame, {widgetTitle, pathBar, {stackedWidgetContent, 1}});
}

void CloudDiskWidgets::makeTitleBar(QWidget* frame)
{
    widgetTitle =
        styled(sized(frame, "widgetTitle", {0, 44}), "#widgetTitle{border-bottom:1px solid #e8eaed;}");

    tabs = new QButtonGroup(widgetTitle);
    const auto tab = [this](const QString& name, const QString& text) {
        auto* button = sized<QPushButton>(widgetTitle, name, {64, 44}, text);
        button->setStyleSheet(
            style::rule("QPushButton", style::text(16, "#6f6f6f") +
                                           "border:none;outline:none;border-bottom:2px solid transparent;") +
            style::rule("QPushButton:checked", "color:#2d9dff;border-bottom-color:#2d9dff;"));
        button->setCheckable(true);
        tabs->addButton(button);
        return button;
    };
    pbOwnFiles = tab("pbOwnFiles", "云盘");
    pbLibrary = tab("pbLibrary", "资源库");
    pbOwnFiles->setChecked(true);

    PButtonMinimize = sized<QPushButton>(widgetTitle, "PButtonMinimizeDisk", {28, 28});
    PButtonMinimize->setStyleSheet(
        style::pictureButton(":/res/clouddisk/minimize.png", ":/res/clouddisk/minimize_hover.png"));
    PButtonCloseDisk = sized<QPushButton>(widgetTitle, "PButtonCloseDisk", {28, 28});
    PButtonCloseDisk->setStyleSheet(
        style::pictureButton(":/res/clouddisk/close.png", ":/res/clouddisk/close_hover.png"));

    hbox(widgetTitle, {pbOwnFiles, gap(24), pbLibrary, stretch(), PButtonMinimize, PButtonCloseDisk},
         {30, 0, 10, 0}, 4);
}
