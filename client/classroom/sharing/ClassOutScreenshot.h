// The translucent overlay on which the user selects the part of the screen to take a picture of.
#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

struct ClassOutScreenshotForm;

/// Lies at the screen's origin, so its coordinates are the screen's. Serves one screenshot: show it, and
/// delete it after `signal_Ended`.
class ClassOutScreenshot : public QDialog
{
    Q_OBJECT

public:
    explicit ClassOutScreenshot(QWidget* parent = nullptr);
    ~ClassOutScreenshot() override;

    /// Whether the picture may be shared into the board. What is not offered is not done either.
    void offerSharing(bool offered);

    /// Shows the overlay over that much of the desktop, modally, and returns at once.
    void cover(QSize desktop);

    void slot_SelfLogin();
    /// Also calls off a picture that was confirmed but is not taken yet.
    void reject() override;

signals:
    /// The selection was confirmed and the overlay has left the screen.
    void signal_Screenshot(const QRect& rt, bool IfShare, bool IfSave);
    /// Comes last, with or without a picture.
    void signal_Ended();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Step { Waiting, Dragging, Selected };

    void slot_PButtonCancel_clicked();
    void slot_PButtonOk_clicked();
    void dragTo(QPoint pointer);
    void showToolBar();

    const std::unique_ptr<ClassOutScreenshotForm> ui;
    Step m_step = Step::Waiting;
    QRect m_selection;
    QTimer m_vanishing;
};
