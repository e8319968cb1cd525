#pragma once

#include "whiteboard/BoardProtocol.h"
#include "whiteboard/board/BoardContent.h"
#include "whiteboard/board/CatchUp.h"

#include <QQueue>
#include <QWidget>

#include <functional>

namespace board {
class BoardCanvas;
class BoardInput;
class BoardPictures;
enum class Tool;
} // namespace board

/// The shared teaching board. What the holder of the speaking right does on it becomes messages, which go
/// both to the room and through the same queue as the received ones (docs/whiteboard.md). GUI thread only.
class WidgetBlackboard : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetBlackboard(QWidget* parent = nullptr);
    ~WidgetBlackboard() override;

    /// The picture or document page on the board.
    const board::PictureRef& currentPicture() const { return m_content.picture(); }
    /// From 1. Both are 0 while no document is shown.
    int currentPage() const { return currentPicture().page; }
    int pageCount() const { return currentPicture().pageCount; }

    QString GetCurrentFileName() const { return currentPicture().fileName(); }
    board::FileType GetCurrentFileType() const { return currentPicture().type; }
    int GetCurrentFileUploaderUserId() const { return currentPicture().uploaderId; }
    board::ShowMode GetPictureShowMode() const;
    bool IsAdaptShown() const { return !m_content.view().originalSize; }
    bool IsBoardEmpty() const;

    /// The board as it is seen, the laser pointer included.
    QPixmap GrabBoardPixmap();

    /// Forgets the class: its content, its size, and the messages and transfers that still wait.
    void GraffitiInitAgain();

    /// Tells the room which pen the own user draws with.
    void SendPenCurrentMode();

    /// Drops what a former holder of the speaking right left unfinished.
    void speakerChanged();

public slots:
    void slot_PButtonPen_clicked(bool checked);
    void slot_PButtonWords_clicked(bool checked);
    void slot_PButtonLaser_clicked(bool checked);
    void slot_PButtonAdaptOriginal_clicked(bool checked);
    void slot_PButtonDrag_clicked(bool checked);
    void slot_PButtonRotate_clicked();
    /// Takes back the own user's newest mark on this page.
    void slot_PButtonRevoke_clicked();
    /// Removes the own user's marks from this page; the class giver removes everybody's.
    void slot_PButtonToolClear_clicked();
    /// Removes the picture and all marks.
    void slot_PButtonBlackWhite_clicked();

    void slot_BGPenWidth_buttonReleased(int id);
    void slot_BGPenColor_buttonReleased(int id);
    void slot_BGWordsFont_buttonReleased(int id);
    void slot_BGWordsColor_buttonReleased(int id);

    /// Queues a message. The caller has checked that its sender may send it.
    void slot_McuGraffiti(const QJsonObject& obj);

    void slot_Screenshot(const QString& path);
    void slot_PButtonSharePicture_clicked(const QString& path);
    void slot_CloudPicture(const QString& address);

signals:
    /// `receiver` is "*" or one user id.
    void signal_send_graffiti(const QJsonObject& obj, const QString& receiver);
    void signal_PictureIfCanNotOriginal(bool IfCanNotOriginal);
    void signal_TeachingPlanComplete(bool IfCanNotOriginal, bool IfNew);
    /// False while the holder of the speaking right has to wait for a picture, and true again after it.
    void signal_GraffitiOperateIfEnable(bool IfEnable);
    /// The position is the top-left corner of the pointer's picture in the window.
    void signal_Laser(bool IfLaser, int MoveX, int MoveY);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    /// One thing to do to the board: mostly applying a message. It may pause the queue for a transfer.
    using Step = std::function<void()>;

    void enqueue(const Step& step);
    void runSteps();
    void pause();
    void resume();

    void selectTool(board::Tool tool);
    bool beginChange();
    void publish(const QJsonObject& message);
    void share(const std::optional<board::PictureRef>& picture);
    void showAndUpload(const board::PictureRef& picture);

    void apply(const QJsonObject& message);
    void applyPicture(const QJsonObject& message);
    void applyContent(const QJsonObject& message);
    void applyView(const QJsonObject& message);
    void applyLaser(const QJsonObject& message);
    void answerRequest(const QJsonObject& request);

    void showPicture(const board::PictureRef& picture, const QImage& image, bool originalSize);
    void announcePicture(bool isNew);
    void showLaser(std::optional<QPointF> position);
    QPoint laserPoint() const;
    void notify(const QString& text);

    board::BoardContent m_content;
    board::CatchUp m_catchUp;
    board::BoardCanvas* m_canvas;
    board::BoardInput* m_input;
    board::BoardPictures* m_pictures;

    QQueue<Step> m_steps;
    bool m_runningSteps = false;
    bool m_paused = false;
    bool m_toolsDisabled = false;

    std::optional<QPointF> m_laser; ///< In fractions of the frame.
    int m_laserOwner = 0;
};
