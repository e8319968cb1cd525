#include "clouddisk/CloudDiskForm.h"

#include "clouddisk/ImageFullScreenDialog.h"
#include "clouddisk/MediaPreview.h"
#include "clouddisk/ResourceList.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/FilterDrag.h"
#include "foundation/widgets/Notices.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int refreshMs = 5000;

// The member types whose own files a classroom opens.
constexpr int studentMode = 1;
constexpr int teacherMode = 3;
constexpr int modeWithoutLibrary = 6;

CloudDiskResource& registry()
{
    return Singleton<CloudDiskResource>::instance();
}

} // namespace

CloudDiskForm::CloudDiskForm(QWidget* parent) : QWidget(parent)
{
    connect(ui.tabs, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &CloudDiskForm::slot_CloudDiskButtonClicked);
    connect(ui.PButtonMinimize, &QPushButton::clicked, this, [this] { window()->showMinimized(); });
    connect(ui.PButtonCloseDisk, &QPushButton::clicked, this, [this] {
        if (m_inClassroom)
            close();
        else
            emit signal_closeRequested();
    });
    connect(ui.PButtonBack, &QPushButton::clicked, this, &CloudDiskForm::goBack);
    connect(ui.pageList, &ResourceList::signal_open, this, &CloudDiskForm::open);
    connect(ui.pageList, &ResourceList::signal_share, this, &CloudDiskForm::share);
    connect(ui.pagePreview, &MediaPreview::signal_fullScreen, this, &CloudDiskForm::showFullScreen);
    ui.stackedWidgetContent->installEventFilter(this);

    m_refreshTimer.setInterval(refreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CloudDiskForm::refresh);
    connect(&registry(), &CloudDiskResource::signal_listed, this, [this](const ResourceFolderKey& folder) {
        if (!m_tree || !(folder == currentFolder()))
            return;
        m_reportFailure = false;
        showListing({});
    });
    connect(&registry(), &CloudDiskResource::signal_listFailed, this,
            [this](const ResourceFolderKey& folder, const QString& error) {
                if (!m_tree || !(folder == currentFolder()) || !std::exchange(m_reportFailure, false))
                    return;
                showListing("加载失败");
                if (isVisible())
                    showToast(error, this);
            });
    showPath();
}

void CloudDiskForm::init(bool inClassroom, int userMode, int, double, bool)
{
    qDebug() << "CloudDiskForm::~init";
    m_inClassroom = inClassroom;
    m_tree.reset();
    m_path.clear();
    StopMediaPlay();
    ui.pageList->setNodes({}, "暂无文件");
    ui.pbOwnFiles->setChecked(true);
    ui.pbLibrary->setVisible(!inClassroom || userMode != modeWithoutLibrary);
    ui.PButtonMinimize->setVisible(!inClassroom);

    if (inClassroom && !m_titleDrag) {
        m_titleDrag = new FilterDrag(this);
        ui.widgetTitle->installEventFilter(m_titleDrag);
    }
    if (inClassroom) {
        resize(940, 564);
        setAttribute(Qt::WA_NoMousePropagation); // or dragging it would drag the classroom too
    }
    if (!inClassroom || userMode == studentMode || userMode == teacherMode || userMode == modeWithoutLibrary)
        openTree(ResourceTree::Own);
}

void CloudDiskForm::initClassroomData(int roomId, int, const QString& typeFilter, bool, bool, bool,
                                      bool classRunning)
{
    m_roomId = roomId;
    ui.pageList->setActions(typeFilter, !classRunning);
    if (classRunning && ui.pagePreview->playsMedia())
        StopMediaPlay();
}

void CloudDiskForm::SetRefreshTimerEnabled(bool enabled)
{
    if (!enabled)
        m_refreshTimer.stop();
    else if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void CloudDiskForm::SetTeacherMode(int)
{
    ui.pageList->showPage(0);
}

void CloudDiskForm::StopMediaPlay()
{
    qDebug() << "CloudDiskForm::StopMediaPlay";
    ui.pagePreview->stop();
    ui.stackedWidgetContent->setCurrentWidget(ui.pageList);
    showPath();
}

void CloudDiskForm::slot_CloudDiskButtonClicked(QAbstractButton* button)
{
    qDebug() << "CloudDiskForm::slot_CloudDiskButtonClicked";
    StopMediaPlay();
    if (button->text() == ui.pbOwnFiles->text())
        openTree(ResourceTree::Own);
    else if (button->text() == ui.pbLibrary->text())
        openTree(ResourceTree::Library);
}

void CloudDiskForm::slot_SelfLogin()
{
    qDebug() << "CloudDiskForm::slot_SelfLogin";
    emit signal_SelfLogin();
    close();
}

bool CloudDiskForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_inClassroom && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        emit Signal_DragEnable(event->type() == QEvent::Leave);
    return QWidget::eventFilter(watched, event);
}

void CloudDiskForm::closeEvent(QCloseEvent* event)
{
    StopMediaPlay();
    SetRefreshTimerEnabled(false);
    emit Signal_Clolse_CloudDisk(false);
    QWidget::closeEvent(event);
}

void CloudDiskForm::openTree(ResourceTree tree)
{
    m_tree = tree;
    m_path.clear();
    (tree == ResourceTree::Own ? ui.pbOwnFiles : ui.pbLibrary)->setChecked(true);
    enterCurrentFolder();
}

void CloudDiskForm::open(const ResourceNode& node)
{
    if (node.isFolder()) {
        m_path << node;
        return enterCurrentFolder();
    }
    ui.stackedWidgetContent->setCurrentWidget(ui.pagePreview);
    showPath(node.name);
    ui.pagePreview->open(node);
}

void CloudDiskForm::goBack()
{
    if (isPreviewing())
        return StopMediaPlay();
    m_path.removeLast();
    enterCurrentFolder();
}

void CloudDiskForm::share(const ResourceNode& node)
{
    close(); // the class is to see what was shared, and so is the user
    if (node.isDocument())
        emit signal_cloud_share(m_roomId, node.conversion.uploaderId, node.conversion.startFileName,
                                node.conversion.pageCount);
    else
        emit signal_cloud_share(node.type, node.url, node.name);
}

void CloudDiskForm::showFullScreen(const QPixmap& picture)
{
    auto* viewer = new ImageFullScreenDialog(this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(true);
    viewer->SetImage(picture);
    connect(this, &CloudDiskForm::signal_SelfLogin, viewer, &QDialog::reject);
    connect(viewer, &QDialog::finished, this, [this] { emit Signal_ShowMask(false); });
    emit Signal_ShowMask(true);
    viewer->show();
}

void CloudDiskForm::enterCurrentFolder()
{
    showPath();
    showListing("加载中…");
    ui.pageList->showPage(0);
    m_reportFailure = true;
    refresh();
}

void CloudDiskForm::refresh()
{
    if (m_tree)
        registry().refresh(currentFolder());
}

void CloudDiskForm::showListing(const QString& textWhileUnknown)
{
    const auto nodes = registry().children(currentFolder());
    ui.pageList->setNodes(nodes.value_or(QVector<ResourceNode>()), nodes ? "暂无文件" : textWhileUnknown);
}

void CloudDiskForm::showPath(const QString& previewedName)
{
    QStringList names{"全部文件"};
    for (const ResourceNode& folder : qAsConst(m_path))
        names << folder.name;
    if (isPreviewing())
        names << previewedName;
    ui.labelPath->setText(names.join("  /  "));
    ui.PButtonBack->setVisible(names.size() > 1);
}

ResourceFolderKey CloudDiskForm::currentFolder() const
{
    return {session().uiId, m_roomId, *m_tree, m_path.isEmpty() ? 0 : m_path.last().id};
}

bool CloudDiskForm::isPreviewing() const
{
    return ui.stackedWidgetContent->currentWidget() == ui.pagePreview;
}
