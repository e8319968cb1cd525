#include "classroom/media/WidgetMedia.h"

#include "classroom/media/WidgetMediaForm.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/LabelPixmap.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct DeviceTips {
    const char* closed;
    const char* open;
    const char* unusable;
};

void showDeviceState(QPushButton* button, DeviceState state, const DeviceTips& tips)
{
    switch (state) {
    case DeviceState::Closed:
    case DeviceState::Open:
        button->setEnabled(true);
        button->setChecked(state == DeviceState::Open);
        button->setToolTip(state == DeviceState::Open ? tips.open : tips.closed);
        break;
    case DeviceState::Unusable:
        button->setEnabled(false);
        button->setToolTip(tips.unusable);
        break;
    }
}

} // namespace

WidgetMedia::WidgetMedia(bool IfLeft, int Position, QWidget* parent)
    : QWidget(parent), m_IfLeft(IfLeft), ui(std::make_unique<WidgetMediaForm>(this))
{
    if (m_IfLeft)
        ui->layOutAsSideTile();
    else
        ui->layOutAsBigTile(Position);

    const auto clicked = &QPushButton::clicked;
    connect(ui->PButtonCloseVideo, clicked, this, &WidgetMedia::slot_PButtonCloseVideo_clicked);
    connect(ui->PButtonAuthorize, clicked, this, &WidgetMedia::slot_PButtonAuthorize_clicked);
    connect(ui->PButtonCloseAudio, clicked, this, &WidgetMedia::slot_PButtonCloseAudio_clicked);
    connect(ui->PButtonTrophy, clicked, this, &WidgetMedia::slot_PButtonTrophy_clicked);
    connect(ui->PButtonCloseAllVideo, clicked, this, &WidgetMedia::slot_PButtonCloseAllVideo_clicked);
    connect(ui->PButtonCloseAllAudio, clicked, this, &WidgetMedia::slot_PButtonCloseAllAudio_clicked);
}

WidgetMedia::~WidgetMedia() = default;

void WidgetMedia::assign(Medium medium, const QString& userName)
{
    m_UserId = medium.userId;
    m_VideoType = medium.type;
    SetUserName(userName);
}

void WidgetMedia::clear()
{
    assign({}, {});
    SetPixmap({});
}

void WidgetMedia::SetPixmap(const QPixmap& picture)
{
    ui->LPixmapVideo->showPixmap(picture);
}

void WidgetMedia::SetUserName(const QString& name)
{
    ui->LabelName->setText(name);
    ui->LabelName->setVisible(!name.isEmpty());
    // The first big tile stays on the page while it is empty, and then has nobody for its buttons to act on.
    if (objectName() == "WMediaTeaching1")
        ui->WidgetTop->setVisible(!name.isEmpty());
}

void WidgetMedia::SetHandUp(bool raised)
{
    ui->showHandUp(raised);
}

void WidgetMedia::SetTrophyNumber(int count)
{
    ui->LabelTrophyNumber->setText(trophyCountText(count));
    ui->LabelTrophyNumber->setVisible(count != 0);
    ui->LabelTrophy->setVisible(count != 0);
}

void WidgetMedia::SetAuthorize(bool checked)
{
    ui->PButtonAuthorize->setChecked(checked);
    ui->PButtonAuthorize->setToolTip(checked ? "关闭授权" : "打开授权");
}

void WidgetMedia::SetVideoState(DeviceState state)
{
    showDeviceState(ui->PButtonCloseVideo, state, {"打开摄像头", "关闭摄像头", "摄像头异常"});
}

void WidgetMedia::SetAudioState(DeviceState state)
{
    showDeviceState(ui->PButtonCloseAudio, state, {"打开麦克风", "关闭麦克风", "麦克风异常"});
}

void WidgetMedia::SetOperateDisplay(Scene ClassType)
{
    showButtonsForRole(ClassType);
    ui->shadeButtonBar(givesClass());
}

void WidgetMedia::SetOperateDisplayRight(Scene ClassType)
{
    if (givesClass()) {
        showButtonsForRole(ClassType);
    } else if (m_VideoType == MediaType::Share) {
        ui->WidgetTop->hide();
    } else {
        showButtonsForRole(ClassType);
        ui->WidgetTop->show();
    }
}

void WidgetMedia::showButtonsForRole(Scene scene)
{
    const bool teacherOnOwnTile = givesClass() && m_UserId == session().uiId;
    const bool teacherOnStudent = givesClass() && !teacherOnOwnTile;
    ui->PButtonCloseAllVideo->setVisible(teacherOnOwnTile);
    ui->PButtonCloseAllAudio->setVisible(teacherOnOwnTile);
    ui->PButtonCloseVideo->setVisible(teacherOnStudent);
    ui->PButtonCloseAudio->setVisible(!teacherOnOwnTile);
    ui->PButtonAuthorize->setVisible(teacherOnStudent && scene == Scene::Tutoring);
    ui->PButtonTrophy->setVisible(teacherOnStudent);
}

void WidgetMedia::slot_PButtonCloseVideo_clicked(bool checked)
{
    ui->PButtonCloseVideo->setChecked(!checked);
    if (givesClass())
        emit signal_PButtonCloseVideo_clicked(m_UserId, checked);
}

void WidgetMedia::slot_PButtonAuthorize_clicked(bool checked)
{
    ui->PButtonAuthorize->setChecked(!checked);
    if (givesClass())
        emit signal_PButtonAuthorize_clicked(m_UserId, checked);
}

void WidgetMedia::slot_PButtonCloseAudio_clicked(bool checked)
{
    ui->PButtonCloseAudio->setChecked(!checked);
    if (givesClass())
        emit signal_PButtonCloseAudio_clicked(m_UserId, checked);
}

void WidgetMedia::slot_PButtonTrophy_clicked()
{
    emit signal_PButtonTrophy_clicked(m_UserId);
}

void WidgetMedia::slot_PButtonCloseAllVideo_clicked()
{
    emit signal_PButtonCloseAllVideo_clicked();
}

void WidgetMedia::slot_PButtonCloseAllAudio_clicked()
{
    emit signal_PButtonCloseAllAudio_clicked();
}

void WidgetMedia::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_IfLeft)
        emit signal_mouseDoubleClick(this);
}

void WidgetMedia::resizeEvent(QResizeEvent*)
{
    SetPixmap({});
}
