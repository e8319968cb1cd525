// One video tile of the classroom.
#pragma once

#include "classroom/ClassroomTypes.h"
#include "classroom/media/Medium.h"

#include <QWidget>

#include <memory>

struct WidgetMediaForm;

/// Shows a camera or a share with its owner's name and marks, and to the teacher the buttons that act on the
/// owner. It only shows what it is told and reports clicks; a button that stands for a state of the room
/// changes when the classroom sets it, never by the click itself.
class WidgetMedia : public QWidget
{
    Q_OBJECT

public:
    /// A side tile (`IfLeft`, position 0), or the big tile at `Position` 1 to 4.
    WidgetMedia(bool IfLeft, int Position, QWidget* parent = nullptr);
    ~WidgetMedia() override;

    Medium medium() const { return {m_UserId, m_VideoType}; }
    bool isEmpty() const { return medium() == Medium{}; }
    bool isSideTile() const { return m_IfLeft; }

    void assign(Medium medium, const QString& userName);
    /// Forgets the medium, its name and its picture.
    void clear();

    void SetPixmap(const QPixmap& picture);
    void SetUserName(const QString& name);
    void SetHandUp(bool raised);
    void SetTrophyNumber(int count);
    void SetAuthorize(bool checked);
    void SetVideoState(DeviceState state);
    void SetAudioState(DeviceState state);
    /// Shows the buttons that the own user has on a side tile.
    void SetOperateDisplay(Scene ClassType);
    /// Shows the buttons that the own user has on a big tile.
    void SetOperateDisplayRight(Scene ClassType);

signals:
    /// Big tiles only.
    void signal_mouseDoubleClick(WidgetMedia* wm);
    /// In these three, `checked` is the state that the teacher asks for.
    void signal_PButtonCloseVideo_clicked(int userId, bool checked);
    void signal_PButtonAuthorize_clicked(int userId, bool checked);
    void signal_PButtonCloseAudio_clicked(int userId, bool checked);
    void signal_PButtonTrophy_clicked(int userId);
    void signal_PButtonCloseAllVideo_clicked();
    void signal_PButtonCloseAllAudio_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void slot_PButtonCloseVideo_clicked(bool checked);
    void slot_PButtonAuthorize_clicked(bool checked);
    void slot_PButtonCloseAudio_clicked(bool checked);
    void slot_PButtonTrophy_clicked();
    void slot_PButtonCloseAllVideo_clicked();
    void slot_PButtonCloseAllAudio_clicked();

    void showButtonsForRole(Scene scene);

    int m_UserId = nobody;
    int m_VideoType = MediaType::None;
    const bool m_IfLeft;
    const std::unique_ptr<WidgetMediaForm> ui;
};
