// The board's controls in the bottom bar: the tools, and the picture and page controls.

#include "classroom/ClassroomDialog.h"

#include "classroom/ClassroomForm.h"
#include "classroom/ToolBars.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QButtonGroup>
#include <QDebug>

namespace {

/// Whether the own user has the board's tools in that scene.
bool isAtBoard(Scene scene)
{
    // All three conditions can change while the classroom is open, so the slots below ask again
    // each time instead of keeping the answer.
    return isClassRunning() && scene == Scene::Tutoring && holdsSpeakingRight();
}

/// Makes `buttons` an exclusive group whose ids are their positions.
template <size_t count>
QButtonGroup* makeChoice(QObject* owner, const std::array<QPushButton*, count>& buttons, int checkedId)
{
    // The group belongs to `owner` and is deleted with it. A QButtonGroup is exclusive by default,
    // so no further setting is needed.
    auto* group = new QButtonGroup(owner);
    // The id is what `idReleased` later hands to the board: releasing the third button of an array
    // sends 2. Reordering an array therefore changes what its buttons mean.
    for (size_t id = 0; id < count; ++id)
        group->addButton(buttons[id], static_cast<int>(id));
    // `checkedId` must be a valid position, as it is not checked here. `setChecked` emits no
    // `idReleased`, so the board is not told of this first choice.
    buttons[checkedId]->setChecked(true);
    return group;
}

} // namespace

// `m_toolBars` must exist before this runs, because a connection to a null receiver is not made.
// Tools that affect other controls go through a slot of the window, which adjusts the bar and then
// signals the board; rotate, revoke and clear change nothing in the bar and go straight to the
// board.
void ClassroomDialog::setUpBoard()
{
    using Board = WidgetBlackboard;
    Board* board = ui->SWPageBlackboard;

    connect(ui->PButtonPen, &QPushButton::clicked, this, &Self::on_PButtonPen_clicked);
    connect(ui->PButtonWords, &QPushButton::clicked, this, &Self::on_PButtonWords_clicked);
    connect(ui->PButtonLaser, &QPushButton::clicked, this, &Self::on_PButtonLaser_clicked);
    connect(ui->PButtonAdaptOriginal, &QPushButton::clicked, this, &Self::on_PButtonAdaptOriginal_clicked);
    connect(ui->PButtonDrag, &QPushButton::clicked, this, &Self::slot_PButtonDrag_clicked);
    connect(ui->PButtonBlackboard, &QPushButton::clicked, this, &Self::on_PButtonBlackboard_clicked);
    connect(ui->PButtonPrev, &QPushButton::clicked, this, &Self::on_PButtonPrev_clicked);
    connect(ui->PButtonNext, &QPushButton::clicked, this, &Self::on_PButtonNext_clicked);
    // This signal also comes when code changes the box, which is why `showPageControls()` blocks
    // it.
    connect(ui->CBoxPages, &QComboBox::currentTextChanged, this, &Self::slot_CBoxPages_currentTextChanged);
    connect(ui->PButtonRotate, &QPushButton::clicked, board, &Board::slot_PButtonRotate_clicked);
    connect(ui->PButtonRevoke, &QPushButton::clicked, board, &Board::slot_PButtonRevoke_clicked);
    connect(ui->PButtonClear, &QPushButton::clicked, board, &Board::slot_PButtonToolClear_clicked);

    connect(this, &Self::signal_McuGraffiti, board, &Board::slot_McuGraffiti);
    connect(this, &Self::signal_PButtonPen_clicked, board, &Board::slot_PButtonPen_clicked);
    connect(this, &Self::signal_PButtonWords_clicked, board, &Board::slot_PButtonWords_clicked);
    connect(this, &Self::signal_PButtonLaser_clicked, board, &Board::slot_PButtonLaser_clicked);
    connect(this, &Self::signal_PButtonAdaptOriginal_clicked, board,
            &Board::slot_PButtonAdaptOriginal_clicked);
    connect(this, &Self::signal_PButtonDrag_clicked, board, &Board::slot_PButtonDrag_clicked);
    connect(this, &Self::signal_PButtonBlackWhite_clicked, board, &Board::slot_PButtonBlackWhite_clicked);

    // The default recipient of `slot_sendMcuMsg` does not apply to a connection by member pointer,
    // so the board's signal has to supply the recipient too.
    connect(board, &Board::signal_send_graffiti, this, &Self::slot_sendMcuMsg);
    connect(board, &Board::signal_TeachingPlanComplete, this, &Self::slot_TeachingPlanComplete);
    connect(board, &Board::signal_PictureIfCanNotOriginal, this, &Self::slot_PictureIfCanNotOriginal);
    connect(board, &Board::signal_GraffitiOperateIfEnable, this, &Self::slot_GraffitiOperateIfEnable);
    connect(board, &Board::signal_Laser, this, &Self::slot_Laser);

    // A default `Ink` gives the buttons checked at the start. Its `size` is a position in both the
    // pen widths and the word fonts, its `color` one in both colour rows.
    const board::Ink start;
    const std::pair<QButtonGroup*, void (Board::*)(int)> choices[] = {
        {makeChoice(this, ui->PButtonPenWidth, start.size), &Board::slot_BGPenWidth_buttonReleased},
        {makeChoice(this, ui->PButtonPenColor, start.color), &Board::slot_BGPenColor_buttonReleased},
        {makeChoice(this, ui->PButtonWordsFont, start.size), &Board::slot_BGWordsFont_buttonReleased},
        {makeChoice(this, ui->PButtonWordsColor, start.color), &Board::slot_BGWordsColor_buttonReleased},
    };
    // `idReleased` also comes when the user clicks the button that is already chosen, so the
    // second connection acts even if the choice stays the same.
    for (const auto& [group, slot] : choices) {
        connect(group, &QButtonGroup::idReleased, board, slot);
        connect(group, &QButtonGroup::idReleased, m_toolBars, &ToolBars::slot_TControlHide_timeout);
    }
}

// ---- Who sees what ----

void ClassroomDialog::SetWidgetBottomDisplay()
{
    qDebug() << "ClassroomDialog::SetWidgetBottomDisplay";
    // There are three cases: no class, a class in the tutoring scene, and a class in any other
    // scene, called `teaching` here. `atBoard` narrows the tutoring case to users with the
    // speaking right.
    const bool running = isClassRunning();
    const bool tutoring = running && m_ClassType == Scene::Tutoring;
    const bool teaching = running && !tutoring;
    const bool atBoard = isAtBoard(m_ClassType);

    if (atBoard)
        resetPictureControls();
    else
        setAllVisible({ui->WidgetBottomPicture, ui->LabelBottomSplit1}, false);
    setAllVisible({ui->PButtonBlackboard, ui->PButtonSharePicture, ui->PButtonCut, ui->LabelBottomSplit2,
                   ui->WidgetBottomOpetate_2, ui->LabelBottomSplit3},
                  atBoard);
    ui->PButtonShareDesktop->setVisible(teaching && givesClass() && !m_mediaShare.isOn());
    // Without a class everybody has the cloud disk. In the tutoring scene it takes the speaking
    // right, in the other scenes only the class giver keeps it.
    ui->PButtonCloud->setVisible(!running || atBoard || (teaching && givesClass()));
    ui->PButtonAnswerMachine->setVisible(givesClass() && !m_mediaShare.isOn());
    ui->LabelBottomSplit4->setVisible(tutoring && givesClass());
    setAllVisible({ui->PButtonAnswer, ui->LabelBottomSplit5}, !teaching);
    fitChatToScene();

    SetTopBottomPosition();
}

/// Makes the picture controls say what the board shows, with dragging off.
void ClassroomDialog::resetPictureControls()
{
    // The mode decides everything below. `FitScaled` offers the size button unchecked,
    // `OriginalSize` offers it checked together with dragging, any other picture mode leaves
    // rotation without a size choice, and `NoPicture` hides all of these.
    const board::ShowMode mode = ui->SWPageBlackboard->GetPictureShowMode();
    stopDragging();
    // `setChecked` emits no `clicked`, so the board is not asked to change the size that it has
    // just reported.
    ui->PButtonAdaptOriginal->setChecked(mode == board::OriginalSize);
    ui->PButtonAdaptOriginal->setVisible(mode == board::FitScaled || mode == board::OriginalSize);
    ui->PButtonDrag->setVisible(mode == board::OriginalSize);
    setAllVisible({ui->PButtonRotate, ui->WidgetBottomPicture, ui->LabelBottomSplit1},
                  mode != board::NoPicture);
    showPageControls();
}

// Dragging survives only if the document is not new, the page can be shown in original size and
// the drag button is down. In every other case the full reset switches it off.
void ClassroomDialog::slot_TeachingPlanComplete(bool IfCanNotOriginal, bool IfNew)
{
    qDebug().nospace() << "ClassroomDialog::slot_TeachingPlanComplete:IfCanNotOriginal=" << IfCanNotOriginal
                       << ",IfNew=" << IfNew;
    // Without this check the reset would show picture controls to a user who has no tools.
    if (!isAtBoard(m_ClassType))
        return;
    // Whoever drags his way through an enlarged document goes on doing so on the next page.
    if (!IfNew && !IfCanNotOriginal && ui->PButtonDrag->isChecked())
        showPageControls();
    else
        resetPictureControls();
}

// The argument is only logged. What the controls show is read from the board by
// `resetPictureControls()`.
void ClassroomDialog::slot_PictureIfCanNotOriginal(bool IfCanNotOriginal)
{
    qDebug().nospace() << "ClassroomDialog::slot_PictureDisplayIfAdapt:IfCanNotOriginal=" << IfCanNotOriginal;
    if (isAtBoard(m_ClassType))
        resetPictureControls();
}

void ClassroomDialog::slot_GraffitiOperateIfEnable(bool IfEnable)
{
    // Enabling is independent of visibility: a control hidden by `SetWidgetBottomDisplay()` stays
    // hidden. Disabling `WidgetBottomPicture` also disables the controls inside it.
    const std::initializer_list<QWidget*> controls = {
        ui->PButtonBlackboard, ui->PButtonCloud,  ui->PButtonSharePicture, ui->PButtonCut,
        ui->PButtonPen,        ui->PButtonWords,  ui->PButtonLaser,        ui->PButtonRevoke,
        ui->PButtonClear,      ui->PButtonAnswer, ui->WidgetBottomPicture};
    for (QWidget* control : controls)
        control->setEnabled(IfEnable);
}

// ---- Tools ----

void ClassroomDialog::on_PButtonPen_clicked(bool checked)
{
    // The other tools are unchecked without a `clicked`, so the board hears only of this one.
    // `checked` is false when the user puts the pen down by clicking it again.
    uncheckToolsBut(ui->PButtonPen);
    emit signal_PButtonPen_clicked(checked);
    ui->SWPageBlackboard->setCursor(Qt::ArrowCursor);
}

void ClassroomDialog::on_PButtonWords_clicked(bool checked)
{
    uncheckToolsBut(ui->PButtonWords);
    emit signal_PButtonWords_clicked(checked);
    ui->SWPageBlackboard->setCursor(Qt::ArrowCursor);
}

void ClassroomDialog::on_PButtonLaser_clicked(bool checked)
{
    uncheckToolsBut(ui->PButtonLaser);
    emit signal_PButtonLaser_clicked(checked);
}

void ClassroomDialog::switchLaserOff()
{
    // `setChecked` does not run the click handler, so it is called by hand to tell the board. It
    // also unchecks the pen and the words, leaving no tool chosen.
    ui->PButtonLaser->setChecked(false);
    on_PButtonLaser_clicked(false);
}

void ClassroomDialog::uncheckToolsBut(const QPushButton* chosen)
{
    for (QPushButton* tool : {ui->PButtonPen, ui->PButtonWords, ui->PButtonLaser}) {
        if (tool != chosen)
            tool->setChecked(false);
    }
}

void ClassroomDialog::slot_Laser(bool IfLaser, int MoveX, int MoveY)
{
    // The position counts only while the laser is on. Moving before showing keeps the mark from
    // appearing at its old place first.
    if (IfLaser)
        ui->LabelLaser->move(MoveX, MoveY);
    ui->LabelLaser->setVisible(IfLaser);
}

void ClassroomDialog::on_PButtonAdaptOriginal_clicked(bool checked)
{
    // Dragging has to end before its button disappears, or the user could not switch it off and
    // the tools that it hides would stay away.
    if (!checked)
        stopDragging();
    ui->PButtonDrag->setVisible(checked);
    emit signal_PButtonAdaptOriginal_clicked(checked);
}

void ClassroomDialog::slot_PButtonDrag_clicked(bool bl)
{
    qDebug().nospace() << "ClassroomDialog::slot_PButtonDrag_clicked:bl=" << bl;
    // Qt has already toggled the button when this slot runs, so a refusal must uncheck it again.
    // With the laser on, a call with false ends here too.
    if (ui->PButtonLaser->isChecked()) {
        qDebug() << "ClassroomDialog::slot_PButtonDrag_clicked:激光笔模式下，不可拖拽";
        ui->PButtonDrag->setChecked(false);
        return;
    }
    // While the user drags, the drawing tools give way; they return when dragging ends.
    setAllVisible({ui->WidgetBottomOpetate_2, ui->LabelBottomSplit3}, !bl);
    emit signal_PButtonDrag_clicked(bl);
}

// Ending a drag shows `WidgetBottomOpetate_2` again, so the callers here first make sure that the
// user may have the tools.
void ClassroomDialog::stopDragging()
{
    ui->PButtonDrag->setChecked(false);
    slot_PButtonDrag_clicked(false);
}

void ClassroomDialog::on_PButtonBlackboard_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonBlackboard_clicked";
    if (ui->SWPageBlackboard->IsBoardEmpty())
        return;
    // The window may be deleted while the question is open. `alive` is then null, and it is tested
    // before any member is used again.
    const QPointer<ClassroomDialog> alive(this);
    // The right can be taken away while the question is open.
    if (!askQuestion("是否清空所有?") || !alive || !holdsSpeakingRight())
        return;
    // The picture controls are hidden directly, not by `resetPictureControls()`, because the board
    // still has its picture until the signal below.
    stopDragging();
    setAllVisible({ui->WidgetBottomPicture, ui->LabelBottomSplit1}, false);
    emit signal_PButtonBlackWhite_clicked();
}

// ---- Documents ----

void ClassroomDialog::shareDocument(int roomId, int uploaderId, const QString& startFileName, int pageCount)
{
    board::PictureRef document;
    document.type = board::DocumentFile;
    document.name = board::documentName(startFileName);
    document.uploaderId = uploaderId;
    // A document whose room equals `m_info.ciId` is sent with room 0, any other keeps its number:
    // with a `ciId` of 812, 812 becomes 0 and 540 stays 540.
    document.roomId = roomId == m_info.ciId ? 0 : roomId;
    document.page = 1;
    document.pageCount = pageCount;
    putOnBoard(board::pictureMessage(document, false, session().uiId));
}

void ClassroomDialog::putOnBoard(const QJsonObject& message)
{
    // The right can be lost while the cloud disk is open, and the others would refuse the message then.
    if (!holdsSpeakingRight() && !isTeacher(session().uiId))
        return;
    // The own board and the room get the same object, and a refused message reaches neither, so
    // they do not drift apart.
    emit signal_McuGraffiti(message);
    slot_sendMcuMsg(message);
}

void ClassroomDialog::on_PButtonPrev_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonPrev_clicked";
    // No check for the first page is needed: from page 1 this asks for page 0, which
    // `turnToPage()` ignores.
    turnToPage(ui->SWPageBlackboard->currentPage() - 1);
}

void ClassroomDialog::on_PButtonNext_clicked()
{
    qDebug() << "ClassroomDialog::on_PButtonNext_clicked";
    turnToPage(ui->SWPageBlackboard->currentPage() + 1);
}

void ClassroomDialog::slot_CBoxPages_currentTextChanged(const QString& cbpt)
{
    qDebug().nospace() << "ClassroomDialog::slot_CBoxPages_currentTextChanged:cbpt=" << cbpt;
    // Text that is no number gives 0, which `turnToPage()` ignores. If the board is on page 2 and
    // the user picks 5, the box first returns to 2 while page 5 is requested, so it stays right
    // even if the request is dropped.
    const int page = cbpt.toInt();
    // The box names the page that is on the board, until the board has got the new one.
    showPageControls();
    turnToPage(page);
}

void ClassroomDialog::turnToPage(int page)
{
    // This is a copy; the board itself turns the page only when the message reaches it.
    board::PictureRef document = ui->SWPageBlackboard->currentPicture();
    // Asking for the current page ends here, so the room gets no needless message. A `pageCount`
    // of 0 refuses every page.
    if (page < 1 || page > document.pageCount || page == document.page)
        return;
    document.page = page;
    putOnBoard(board::pictureMessage(document, !ui->SWPageBlackboard->IsAdaptShown(), session().uiId));
}

/// The pages come from the board, so that they are right whoever shared the document.
void ClassroomDialog::showPageControls()
{
    const int pageCount = ui->SWPageBlackboard->pageCount();
    // Filling an empty box selects its first entry. Unblocked, that would run
    // `slot_CBoxPages_currentTextChanged()` and turn the whole room to page 1.
    const QSignalBlocker blocker(ui->CBoxPages);
    // The entries are just the numbers from 1 up, so an equal count means that they are already
    // right.
    if (ui->CBoxPages->count() != pageCount) {
        ui->CBoxPages->clear();
        for (int page = 1; page <= pageCount; ++page)
            ui->CBoxPages->addItem(QString::number(page));
    }
    // Pages count from 1 and entries from 0: page 3 is index 2. A page of 0 gives -1, which
    // selects nothing.
    ui->CBoxPages->setCurrentIndex(ui->SWPageBlackboard->currentPage() - 1);
    setAllVisible({ui->PButtonPrev, ui->CBoxPages, ui->PButtonNext}, pageCount > 1);
}
