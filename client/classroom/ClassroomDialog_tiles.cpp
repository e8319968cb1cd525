// The video tiles: making them, filling and paging the side list, and the panel that holds it.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/media/WidgetMedia.h"
#include "classroom/participants/DialogUserList.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/session/SessionGlobals.h"

#include <QDebug>

namespace {

// Keeps the video tiles, the side list and its panel in step with the media of the room.
// ChangeLeftMedia or a paging button works out a list of keys, and fillSideTiles spreads it over
// the tiles, starting and stopping streams as needed. SetWidgetMediaAllDisplay then refreshes
// marks, visibility and panel, and fitCentreToSidePanel gives the centre what width is left.
// m_tiles holds what is shown and m_roomMedia what the room has. Changes to one user's hand, right
// or trophies skip this path and go straight to that user's camera tiles.
void showParticipantState(WidgetMedia* tile, const WidgetUser& row)
{
    tile->SetAuthorize(row.IsAuthorizeChecked());
    tile->SetVideoState(row.m_CameraState);
    tile->SetAudioState(row.m_MicrophoneState);
    tile->SetHandUp(row.IsHandUpChecked());
    tile->SetTrophyNumber(row.m_AwardTotal);
}

} // namespace

void ClassroomDialog::setUpTiles()
{
    // Positions count from 1 but the list from 0, so position 1 is m_tiles.big.first(), which
    // SetWidgetMediaAllDisplay treats apart.
    for (int position = 1; position <= bigTileCount; ++position) {
        auto* const tile = new WidgetMedia(false, position, ui->SWPageTeaching);
        tile->setObjectName(QString("WMediaTeaching%1").arg(position));
        connectTile(tile);
        m_tiles.big.append(tile);
    }
    showFirstBigTileOnly();

    connect(ui->PButtonMediaUp, &QPushButton::clicked, this, &Self::on_PButtonMediaUp_clicked);
    connect(ui->PButtonMediaDown, &QPushButton::clicked, this, &Self::on_PButtonMediaDown_clicked);
    connect(ui->PButtonMediaHideShow, &QPushButton::clicked, this, &Self::on_PButtonMediaHideShow_clicked);
}

void ClassroomDialog::createSideTiles()
{
    // Makes the tiles once. A second pass would add another set to the same layout.
    if (!m_tiles.side.isEmpty())
        return;

    const int pagingHeight = ui->PButtonMediaUp->height() + ui->PButtonMediaDown->height();
    // The number and height of the tiles follow from the height of the window at this moment, less
    // the two paging buttons, so the window needs its real size before this call.
    const SideTileLayout layout = sideTileLayout(height() - pagingHeight);
    m_tiles.m_MediaHeight = layout.tileHeight;
    for (int number = 1; number <= layout.count; ++number) {
        auto* const tile = new WidgetMedia(true, 0, this);
        tile->setObjectName(QString("WMediaLeft%1").arg(number));
        tile->setFixedSize(ClassroomForm::sideListWidth, layout.tileHeight);
        // An empty tile stays out of sight; SetWidgetMediaAllDisplay shows it once it has a
        // medium.
        tile->hide();
        ui->VLayoutMedia->addWidget(tile);
        connectTile(tile);
        m_tiles.side.append(tile);
    }
}

void ClassroomDialog::connectTile(WidgetMedia* tile)
{
    using Tile = WidgetMedia;
    connect(tile, &Tile::signal_PButtonCloseVideo_clicked, this, &Self::slot_PButtonMTSVOC_clicked);
    connect(tile, &Tile::signal_PButtonAuthorize_clicked, this, &Self::slot_PButtonMTSSQOC_clicked);
    connect(tile, &Tile::signal_PButtonCloseAudio_clicked, this, &Self::slot_PButtonMTSAOC_clicked);
    connect(tile, &Tile::signal_PButtonTrophy_clicked, this, &Self::slot_PButtonMTSTrophy_clicked);
    connect(tile, &Tile::signal_mouseDoubleClick, this, &Self::slot_wm_mouseDoubleClick);
    // These two go straight to the user list, which must therefore exist before the first tile is
    // connected.
    connect(tile, &Tile::signal_PButtonCloseAllVideo_clicked, m_userList,
            &DialogUserList::slot_PButtonAllDown_clicked);
    connect(tile, &Tile::signal_PButtonCloseAllAudio_clicked, m_userList,
            &DialogUserList::slot_PButtonAllMute_clicked);
}

WidgetMedia* ClassroomDialog::FindWidgetMedia(int UserId, int VideoType) const
{
    return m_tiles.find({UserId, VideoType});
}

void ClassroomDialog::InitAllMediaStatus()
{
    qDebug() << "ClassroomDialog::InitAllMediaStatus";
    // Tiles, room media and the pending video mode request are reset together, so that none of
    // them still refers to media that the others have forgotten.
    for (WidgetMedia* tile : m_tiles.all())
        tile->clear();
    m_roomMedia = {};
    m_videoModeRequest = {};
}

// ---- Marks on a participant's tiles ----

void ClassroomDialog::SetUserAuthorize(int UserId, bool checked)
{
    for (WidgetMedia* tile : m_tiles.camerasOf(UserId))
        tile->SetAuthorize(checked);
}

void ClassroomDialog::showHandOnTiles(int userId, bool raised)
{
    for (WidgetMedia* tile : m_tiles.camerasOf(userId))
        tile->SetHandUp(raised);
}

void ClassroomDialog::showTrophiesOnTiles(int userId, int count)
{
    for (WidgetMedia* tile : m_tiles.camerasOf(userId))
        tile->SetTrophyNumber(count);
}

void ClassroomDialog::slot_GetUserInfoComplete(int UserId)
{
    qDebug() << "ClassroomDialog::slot_GetUserInfoComplete:UserId=" << UserId;
    const WidgetUser* const row = m_userList->FindWidgetUser(UserId);
    if (!row)
        return;
    // A tile can be filled before its user's details are known and then has an empty name. This
    // fills in the name and marks afterwards, on each tile that shows the user.
    for (WidgetMedia* tile : m_tiles.all()) {
        if (tile->medium().userId == UserId) {
            tile->SetUserName(row->m_UserName);
            refreshTile(tile);
        }
    }
}

// ---- The side list ----

PinnedUsers ClassroomDialog::pinnedUsers() const
{
    return {session().roomTeacherId, session().uiId};
}

void ClassroomDialog::ChangeLeftMedia()
{
    qDebug() << "ClassroomDialog::ChangeLeftMedia:SListVideoHave=" << m_roomMedia.SListVideoHave;
    const QStringList SListM = chooseSideList(m_roomMedia, m_tiles.shown(), pinnedUsers());
    qDebug() << "ClassroomDialog::ChangeLeftMedia:SListM=" << SListM;
    fillSideTiles(SListM);
}

void ClassroomDialog::on_PButtonMediaDown_clicked()
{
    const QStringList SListM =
        turnSideListPage(m_roomMedia, m_tiles.shown(), pinnedUsers(), PageDirection::Down);
    qDebug() << "ClassroomDialog::on_PButtonMediaDown_clicked:SListM=" << SListM;
    fillSideTiles(SListM);
}

void ClassroomDialog::on_PButtonMediaUp_clicked()
{
    const QStringList SListM =
        turnSideListPage(m_roomMedia, m_tiles.shown(), pinnedUsers(), PageDirection::Up);
    qDebug() << "ClassroomDialog::on_PButtonMediaUp_clicked:SListM=" << SListM;
    fillSideTiles(SListM);
}

void ClassroomDialog::fillSideTiles(const QStringList& keys)
{
    // Taken before the loop, which overwrites the tiles; afterwards nothing would tell which
    // streams were running.
    const QStringList previous = m_tiles.shown().side;
    for (int i = 0; i < m_tiles.side.size(); ++i) {
        WidgetMedia* const tile = m_tiles.side.at(i);
        // Tiles beyond the end of the list get an empty medium and are cleared below.
        const Medium wanted = i < keys.size() ? Medium::fromKey(keys.at(i)) : Medium{};
        if (tile->medium() == wanted)
            continue; // It keeps its picture, or the whole list would blink at every change.
        tile->clear();
        // A medium that was already in the list just changes tiles; its stream is not started
        // again. Going from A, B, C to B, C, D, the first two tiles are assigned B and C, the
        // third starts D, and the loop below stops A.
        if (previous.contains(wanted.key())) {
            const WidgetUser* const row = m_userList->FindWidgetUser(wanted.userId);
            tile->assign(wanted, row ? row->m_UserName : QString());
        } else if (i < keys.size()) {
            StartWMVideoStream(tile, wanted.userId, wanted.type);
        }
    }

    for (const QString& key : previous) {
        const Medium medium = Medium::fromKey(key);
        // Checked after all tiles are filled, because a key missing from its old tile may have
        // moved to another.
        if (!m_tiles.find(medium))
            StopVideoStream(medium.userId, medium.type);
    }
    SetWidgetMediaAllDisplay();
}

// ---- Refreshing the tiles and the side panel ----

void ClassroomDialog::SetWidgetMediaAllDisplay()
{
    qDebug() << "ClassroomDialog::SetWidgetMediaAllDisplay";
    for (WidgetMedia* tile : m_tiles.all()) {
        refreshTile(tile);
        // The first big tile is neither shown nor hidden here while it is empty; the other empty
        // tiles are hidden.
        if (!tile->isEmpty())
            tile->show();
        else if (tile != m_tiles.big.first())
            tile->hide();
    }

    const ShownMedia shown = m_tiles.shown();
    // Exactly as high as the tiles in use: three tiles of 120 make 360, and an empty list makes 0.
    const int listHeight = shown.side.size() * m_tiles.m_MediaHeight;
    ui->SAreaMedia->setFixedHeight(listHeight);
    ui->SAWContentsMedia->setFixedHeight(listHeight);
    setAllVisible({ui->PButtonMediaUp, ui->PButtonMediaDown}, needsPaging(m_roomMedia, shown));

    // When no change is reported, the panel stays as it is, even if the user opened or closed it
    // by hand.
    if (const auto change = m_sidePanel.update(shown.side.size()); change != SidePanelState::Change::None)
        showSidePanel(change == SidePanelState::Change::Open);
    // Must follow the panel update, since the centre's width depends on whether the panel is
    // hidden.
    fitCentreToSidePanel();
}

void ClassroomDialog::refreshTile(WidgetMedia* tile)
{
    const WidgetUser* const row = m_userList->FindWidgetUser(tile->medium().userId);
    // True for an empty tile as well as for a user whose row has not come yet; the tile keeps its
    // present marks.
    if (!row)
        return;
    if (tile->isSideTile())
        tile->SetOperateDisplay(m_ClassType);
    else
        tile->SetOperateDisplayRight(m_ClassType);
    showParticipantState(tile, *row);
}

void ClassroomDialog::on_PButtonMediaHideShow_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonMediaHideShow_clicked";
    // isHidden tells whether the panel itself was hidden, whatever the state of the window around
    // it. A hidden panel is opened by the click, a shown one closed.
    const bool open = ui->WidgetMediaAll->isHidden();
    // Records the user's own choice in the state that later updates work from.
    m_sidePanel.m_IfMediaShowByHand = open;
    showSidePanel(open);

    // The laser dot lies in the window, but points at the board, which is centred in what the panel leaves.
    const int shift = ClassroomForm::sideListWidth / 2;
    // The middle of the board moves by half of the panel's width: for a panel 200 wide, 100 to the
    // right on opening and 100 back on closing.
    if (ui->LabelLaser->isVisible())
        ui->LabelLaser->move(ui->LabelLaser->pos() + QPoint(open ? shift : -shift, 0));
    fitCentreToSidePanel();
}

void ClassroomDialog::showSidePanel(bool open)
{
    ui->WidgetMediaAll->setVisible(open);
    setSidePanelButton(open);
}

void ClassroomDialog::showSidePanelButton()
{
    setSidePanelButton(!ui->WidgetMediaAll->isHidden());
    ui->PButtonMediaHideShow->show();
    // Refreshing all tiles also settles the paging buttons and the centre's width, so callers need
    // no further step.
    SetWidgetMediaAllDisplay();
}

void ClassroomDialog::setSidePanelButton(bool open)
{
    QPushButton* const button = ui->PButtonMediaHideShow;
    // The text serves as tooltip and as the name of the image file, so changing the wording also
    // changes which picture is looked up.
    const QString action = open ? "左切" : "右切";
    button->setToolTip(action);
    button->setStyleSheet(
        QString("QPushButton { background: transparent; border-image: url(:/res/ClassroomDialog/%1.png); }")
            .arg(action));
    // Sits at the panel's right edge, inside it, when open, and at the window's left edge when
    // closed.
    button->move(open ? ClassroomForm::sideListWidth - button->width() : 0,
                 (height() - button->height()) / 2);
}

void ClassroomDialog::resetSidePanelMarkers()
{
    // Also forgets what the user chose by hand, so the next update starts from the default state.
    m_sidePanel = {};
}

void ClassroomDialog::setCentreWidth()
{
    // With a panel 200 wide, a window of 1200 leaves the centre 1000, or all 1200 when the panel
    // is hidden.
    ui->SWidget->setFixedWidth(width() - (ui->WidgetMediaAll->isHidden() ? 0 : ClassroomForm::sideListWidth));
    // The callers go on to measure the page, so it cannot wait for the event loop to get its size.
    layout()->activate();
    // Comes after the outer layout, because the pages share out the size which that one has just
    // given the centre.
    ui->SWidget->layout()->activate();
}

void ClassroomDialog::fitCentreToSidePanel()
{
    // First, because the steps below place and fit things by the new width.
    setCentreWidth();
    SetTopBottomPosition();
    if (m_ClassType != Scene::Teaching)
        return;
    // In the teaching scene the big area and a shared picture are fitted in different ways, and
    // just the one in view is done.
    if (showsBigArea())
        SetMediaRightDisplay();
    else if (ui->SWidget->currentWidget() == ui->SWPageMediaPlay)
        fitSharedPicture();
}
