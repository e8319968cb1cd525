// The tool bar at the top of the screen while the desktop is shared.
#pragma once

#include "classroom/sharing/Annotation.h"

#include <QDialog>

#include <memory>

struct DesktopSharingForm;

/// With its pen switched on it grows into a clear layer over the whole screen, to be drawn on. The strokes
/// reach the room simply because they are on the screen that is grabbed. The sharing ends when the dialog
/// finishes.
class DialogDesktopSharing : public QDialog
{
    Q_OBJECT

public:
    /// The strip at the top of the screen that the tool bar occupies, and that is not shared.
    static constexpr int toolBarHeight = 30;

    explicit DialogDesktopSharing(QWidget* parent = nullptr);
    ~DialogDesktopSharing() override;

    /// Shrinks the dialog to its tool bar, at the top centre of the screen.
    void CenterToolBar();
    void slot_SelfLogin();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void slot_background_button_clicked(int nIndex);
    void slot_pensize_button_clicked(int nIndex);
    void on_pushButton_PenEnable_clicked();
    void takeShape(QSize size);

    const std::unique_ptr<DesktopSharingForm> ui;
    Annotation m_annotation;
    bool m_drawing = false;
};
