/*
 * Drives one user's board. Messages from the others and the own user's changes become steps in the
 * queue m_steps, which runs them one at a time. An own change goes through publish, which sends
 * the message and queues it here too, so that the same code applies it on both sides. While a
 * picture is transferred the board is paused, and later steps wait for resume(). The steps change
 * m_content, which m_canvas draws, so a change to it is followed by a refresh.
 */
#include "whiteboard/WidgetBlackboard.h"

#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "whiteboard/board/BoardInput.h"
#include "whiteboard/board/BoardPictures.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

using namespace board;

namespace {

/// The side of the laser pointer's picture on the screen. A grabbed board has it at twice that size, since
/// it is watched as a video.
constexpr int laserSide = 48;

int ownId()
{
    return session().uiId;
}

bool isIndex(int id, int count)
{
    return id >= 0 && id < count;
}

} // namespace

WidgetBlackboard::WidgetBlackboard(QWidget* parent)
    : QWidget(parent), m_canvas(new BoardCanvas(m_content, this)), m_input(new BoardInput(m_canvas)),
      m_pictures(new BoardPictures(this))
{
    connect(m_input, &BoardInput::composed, this, &WidgetBlackboard::publish);
}

WidgetBlackboard::~WidgetBlackboard()
{
    // Both look at the content, which as a member goes before the children do.
    delete m_input;
    // m_input was built on m_canvas, so it has to go first.
    delete m_canvas;
}

ShowMode WidgetBlackboard::GetPictureShowMode() const
{
    if (GetCurrentFileType() == NoFile)
        return NoPicture;
    if (!IsAdaptShown())
        return OriginalSize;
    return m_canvas->boardGeometry().isPictureTooLarge() ? FitScaled : FitAtOwnSize;
}

bool WidgetBlackboard::IsBoardEmpty() const
{
    return GetCurrentFileType() == NoFile && m_content.shownMarks().isEmpty() && !m_content.liveStroke() &&
           !m_input->isComposing();
}

QPixmap WidgetBlackboard::GrabBoardPixmap()
{
    QPixmap pixmap = grab();
    // The laser is no part of this widget, which just reports it by signal_Laser, so grab() misses
    // it. The picture is centred on its point: at (100, 100) the square starts at (52, 52) and is
    // 96 wide.
    if (m_laser) {
        QPainter painter(&pixmap);
        const QRect place(laserPoint() - QPoint(laserSide, laserSide), 2 * QSize(laserSide, laserSide));
        painter.drawPixmap(place, QPixmap(":/res/WidgetBlackboard/激光笔.png"));
    }
    return pixmap;
}

void WidgetBlackboard::GraffitiInitAgain()
{
    // A picture transfer may have paused the queue, so the reset ends with resume(). The steps are
    // dropped before that, or old ones would run on the new board.
    m_input->cancel();
    m_pictures->cancel();
    m_steps.clear();
    m_content = {};
    m_catchUp = {};
    m_canvas->refresh(MessageType::Blank);
    showLaser(std::nullopt);
    resume();
}

void WidgetBlackboard::SendPenCurrentMode()
{
    publish(penMessage(MessageType::PenWidth, m_input->pen().size, ownId()));
    publish(penMessage(MessageType::PenColor, m_input->pen().color, ownId()));
}

void WidgetBlackboard::speakerChanged()
{
    const int speaker = session().roomSpeakerId;
    if (!mayDraw()) {
        m_input->cancel();
        m_input->setDragMode(false);
    }
    // The stroke in progress belongs to someone who can no longer finish it, and so may the laser
    // below.
    if (m_content.liveStroke() && m_content.liveStroke()->authorId != speaker) {
        m_content.dropLiveStroke();
        m_canvas->refresh(MessageType::StrokeProgress);
    }
    if (m_laser && m_laserOwner != speaker)
        showLaser(std::nullopt);
}

void WidgetBlackboard::resizeEvent(QResizeEvent*)
{
    m_canvas->setGeometry(rect());
    // The laser is kept as fractions of the frame, so its pixels must be worked out again once the
    // canvas has its new size.
    if (m_laser)
        showLaser(m_laser);
}

// Tools

void WidgetBlackboard::slot_PButtonPen_clicked(bool checked)
{
    selectTool(checked ? Tool::Pen : Tool::None);
}

void WidgetBlackboard::slot_PButtonWords_clicked(bool checked)
{
    selectTool(checked ? Tool::Text : Tool::None);
}

void WidgetBlackboard::slot_PButtonLaser_clicked(bool checked)
{
    m_input->setTool(checked ? Tool::Laser : Tool::None);
    if (!checked)
        publish(laserMessage(std::nullopt, ownId()));
}

void WidgetBlackboard::selectTool(Tool tool)
{
    // Leaving the laser by way of another tool must also take it off the others' boards.
    if (m_input->tool() == Tool::Laser)
        slot_PButtonLaser_clicked(false);
    m_input->setTool(tool);
}

void WidgetBlackboard::slot_PButtonDrag_clicked(bool checked)
{
    m_input->setDragMode(checked);
}

void WidgetBlackboard::slot_BGPenWidth_buttonReleased(int id)
{
    if (!isIndex(id, inkSizeCount))
        return;
    m_input->setPen({m_input->pen().color, id});
    publish(penMessage(MessageType::PenWidth, id, ownId()));
}

void WidgetBlackboard::slot_BGPenColor_buttonReleased(int id)
{
    if (!isIndex(id, inkColorCount))
        return;
    m_input->setPen({id, m_input->pen().size});
    publish(penMessage(MessageType::PenColor, id, ownId()));
}

void WidgetBlackboard::slot_BGWordsFont_buttonReleased(int id)
{
    if (isIndex(id, inkSizeCount))
        m_input->setTextInk({m_input->textInk().color, id});
}

void WidgetBlackboard::slot_BGWordsColor_buttonReleased(int id)
{
    if (isIndex(id, inkColorCount))
        m_input->setTextInk({id, m_input->textInk().size});
}

// What the own user changes

void WidgetBlackboard::slot_PButtonAdaptOriginal_clicked(bool checked)
{
    // beginChange comes first in the condition, so what is in progress is finished even when there
    // is no picture to change.
    if (beginChange() && GetCurrentFileType() != NoFile)
        publish(viewMessage(startingView(checked, m_content.view().turns), ownId()));
}

void WidgetBlackboard::slot_PButtonRotate_clicked()
{
    const View& view = m_content.view();
    if (beginChange() && GetCurrentFileType() != NoFile)
        publish(viewMessage(startingView(view.originalSize, (view.turns + 1) % 4), ownId()));
}

void WidgetBlackboard::slot_PButtonRevoke_clicked()
{
    if (!beginChange())
        return;
    // Read after beginChange, so that a mark just finished counts as the newest. The search runs
    // backwards past other authors' marks: with marks by 5, 7, 5, 7, user 5 undoes the third.
    const QVector<Mark> marks = m_content.shownMarks();
    const auto newest =
        std::find_if(marks.rbegin(), marks.rend(), [](const Mark& mark) { return mark.authorId == ownId(); });
    if (newest != marks.rend())
        publish(undoMessage(newest->id, ownId()));
}

void WidgetBlackboard::slot_PButtonToolClear_clicked()
{
    if (beginChange())
        publish(clearMessage(session().roomTeacherId == ownId() ? everyAuthor : ownId(), ownId()));
}

void WidgetBlackboard::slot_PButtonBlackWhite_clicked()
{
    m_input->cancel();
    publish(makeMessage(MessageType::Blank, ownId()));
}

void WidgetBlackboard::slot_Screenshot(const QString& path)
{
    slot_PButtonSharePicture_clicked(path);
}

void WidgetBlackboard::slot_PButtonSharePicture_clicked(const QString& path)
{
    if (mayDraw())
        share(m_pictures->adopt(path));
}

void WidgetBlackboard::slot_CloudPicture(const QString& address)
{
    if (mayDraw())
        m_pictures->adoptAddress(address, [this](const auto& picture) { share(picture); });
}

/// Finishes what is in progress, so that it comes before the change. False when nothing may be changed.
bool WidgetBlackboard::beginChange()
{
    m_input->finish();
    return !m_paused && mayDraw();
}

void WidgetBlackboard::publish(const QJsonObject& message)
{
    // The others would refuse it, and this board would no longer be like theirs.
    if (needsSpeakingRight(message) && !mayDraw())
        return;
    // Sent first, then queued here, so that the own message waits its turn behind those already
    // received.
    emit signal_send_graffiti(message, "*");
    enqueue([this, message] { apply(message); });
}

void WidgetBlackboard::share(const std::optional<PictureRef>& picture)
{
    if (!picture)
        return notify("图片加载失败");
    m_input->finish();
    enqueue([this, picture] { showAndUpload(*picture); });
}

/// The picture is seen at once, but only its message puts it on the board for good: when the upload fails,
/// the board goes back to what the others still see.
void WidgetBlackboard::showAndUpload(const PictureRef& picture)
{
    // The queue is paused during the upload, so no queued message changes m_content meanwhile and
    // putting this copy back loses nothing. On success publish adds the picture message behind the
    // steps that gathered in the pause, and resume() then runs them in that order.
    const BoardContent before = m_content;
    m_content.showPicture(picture, m_pictures->kept(picture), false);
    m_canvas->refresh(MessageType::Picture);
    pause();
    m_pictures->upload(picture, [this, picture, before](bool ok) {
        m_content = before;
        m_canvas->refresh(MessageType::Picture);
        if (ok)
            publish(pictureMessage(picture, false, ownId()));
        else
            notify("图片上传失败");
        resume();
    });
}

// The queue

void WidgetBlackboard::slot_McuGraffiti(const QJsonObject& obj)
{
    // The classroom turns the own user's pages; a half-typed note belongs to the page that is being left.
    if (senderOf(obj) == ownId())
        m_input->finish();
    enqueue([this, obj] { apply(obj); });
}

void WidgetBlackboard::enqueue(const Step& step)
{
    m_steps.enqueue(step);
    runSteps();
}

void WidgetBlackboard::runSteps()
{
    // A step may itself enqueue or resume; the loop already running takes up what was added, so
    // steps do not nest.
    if (m_runningSteps)
        return;
    const QScopedValueRollback running(m_runningSteps, true);
    // m_paused is looked at before every step, since a step can pause: with A, a picture to
    // download and B queued, B waits for resume().
    while (!m_paused && !m_steps.isEmpty())
        m_steps.dequeue()();
}

void WidgetBlackboard::pause()
{
    m_paused = true;
    m_input->setPaused(true);
    // The right to draw can change during the pause, so m_toolsDisabled remembers whether the
    // tools were switched off, and resume() switches them on again just in that case.
    m_toolsDisabled = mayDraw();
    if (m_toolsDisabled)
        emit signal_GraffitiOperateIfEnable(false);
}

void WidgetBlackboard::resume()
{
    m_paused = false;
    m_input->setPaused(false);
    if (std::exchange(m_toolsDisabled, false))
        emit signal_GraffitiOperateIfEnable(true);
    runSteps();
}

// Applying messages

void WidgetBlackboard::apply(const QJsonObject& message)
{
    m_catchUp.note(message);
    switch (const MessageType type = typeOf(message)) {
    case MessageType::SizeRequest:
    case MessageType::ContentRequest:
        return answerRequest(message);
    case MessageType::Picture:
        return applyPicture(message);
    case MessageType::Content:
        return applyContent(message);
    case MessageType::View:
        return applyView(message);
    case MessageType::Laser:
        return applyLaser(message);
    default:
        m_content.apply(message);
        m_canvas->refresh(type);
    }
}

void WidgetBlackboard::applyPicture(const QJsonObject& message)
{
    const auto picture = readPicture(message);
    if (!picture)
        return;
    const bool originalSize = readOriginalSize(message);
    m_input->cancel();
    if (const QImage image = m_pictures->kept(*picture); !image.isNull())
        return showPicture(*picture, image, originalSize);

    // Marks behind this message belong on the new picture, so they wait for the download.
    pause();
    m_pictures->download(*picture, [this, picture, originalSize](const QImage& image) {
        // Even a failed download goes on to showPicture with the null image, so that the board
        // moves to the same page as the others' and the queue goes on.
        if (image.isNull())
            notify("图片下载失败");
        showPicture(*picture, image, originalSize);
        resume();
    });
}

void WidgetBlackboard::applyContent(const QJsonObject& message)
{
    if (senderOf(message) != session().roomTeacherId)
        return;
    const QList<QJsonObject> content = m_catchUp.unpack(message);
    // The entries go ahead of the waiting steps, and are not applied directly because one may be a
    // picture that pauses the queue. Prepending from the back keeps their order: c, b, a are put
    // in front and run as a, b, c.
    std::for_each(content.rbegin(), content.rend(),
                  [this](const QJsonObject& entry) { m_steps.prepend([this, entry] { apply(entry); }); });
}

void WidgetBlackboard::applyView(const QJsonObject& message)
{
    const ShowMode before = GetPictureShowMode();
    m_content.apply(message);
    m_canvas->refresh(MessageType::View);

    // A turn can make a picture fit that did not, and the other way round.
    const ShowMode now = GetPictureShowMode();
    // The announcement tells whether the picture already stands at its own size, so on the fit
    // surface it is repeated when that answer flips.
    if (IsAdaptShown() && (now == FitAtOwnSize) != (before == FitAtOwnSize))
        announcePicture(false);
}

void WidgetBlackboard::applyLaser(const QJsonObject& message)
{
    const auto position = readLaser(message);
    if (position)
        m_laserOwner = senderOf(message);
    // Showing the laser makes its sender the owner, and switching off counts from the owner alone:
    // when 5 and then 7 point, a late "off" from 5 leaves the laser of 7.
    if (m_laserOwner == senderOf(message))
        showLaser(position);
}

void WidgetBlackboard::answerRequest(const QJsonObject& request)
{
    const int asker = senderOf(request);
    // One board answers, the teacher's. A request without a sender reads as 0 and gets no reply.
    if (session().roomTeacherId != ownId() || asker <= 0 || asker == ownId())
        return;
    const QList<QJsonObject> answer = typeOf(request) == MessageType::SizeRequest
                                          ? QList{sizeMessage(m_content.size(), ownId())}
                                          : m_catchUp.pack(m_content.toMessages(ownId()), ownId());
    for (const QJsonObject& message : answer)
        emit signal_send_graffiti(message, QString::number(asker));
}

void WidgetBlackboard::showPicture(const PictureRef& picture, const QImage& image, bool originalSize)
{
    // Shared afresh, the document on the board starts over on the fit surface like any other.
    const bool backToFit = !originalSize && !IsAdaptShown();
    // Compared before showPicture replaces the current picture. Another page of the same document
    // is not new, unless it also leaves the original size.
    const bool isNew = backToFit || !picture.isSameDocument(currentPicture());
    m_content.showPicture(picture, image, originalSize);
    m_canvas->refresh(MessageType::Picture);
    announcePicture(isNew);
}

void WidgetBlackboard::announcePicture(bool isNew)
{
    const bool canNotOriginal = GetPictureShowMode() == FitAtOwnSize;
    if (GetCurrentFileType() == DocumentFile)
        emit signal_TeachingPlanComplete(canNotOriginal, isNew);
    else
        emit signal_PictureIfCanNotOriginal(canNotOriginal);
}

void WidgetBlackboard::showLaser(std::optional<QPointF> position)
{
    m_laser = position;
    if (!m_laser)
        return emit signal_Laser(false, 0, 0);
    // signal_Laser takes the top left corner in window coordinates: a point at (600, 200) there
    // gives (576, 176).
    const QPoint corner = mapTo(window(), laserPoint()) - QPoint(laserSide, laserSide) / 2;
    emit signal_Laser(true, corner.x(), corner.y());
}

QPoint WidgetBlackboard::laserPoint() const
{
    const QRectF frame = m_canvas->boardGeometry().frame();
    // m_laser must be set. For (0.5, 0.25), a frame of 1000 by 800 at (100, 0) gives (600, 200).
    return (frame.topLeft() + QPointF(frame.width() * m_laser->x(), frame.height() * m_laser->y())).toPoint();
}

/// A toast, because a modal box would hold up the messages behind the failed one.
void WidgetBlackboard::notify(const QString& text)
{
    showToast(text, this);
}
