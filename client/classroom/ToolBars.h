#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QKeyEvent;
struct ClassroomForm;

/// When and where the classroom's two bars and the bottom bar's pop-ups are seen. The bars come up while the
/// pointer moves; a pop-up opens over its button; both go by themselves. A child of the window.
class ToolBars : public QObject
{
    Q_OBJECT

public:
    enum class PopUp { Cut, Pen, Words, Volume };

    ToolBars(const ClassroomForm& form, QWidget* window);

    /// Told the pointer's position once a second; brings the bars up when it has changed.
    void watchCursor(const QPoint& position);
    /// Shows the bars for another while.
    void slot_mouse_move_event();
    /// Centres the bars over what the side list leaves of the window.
    void SetTopBottomPosition();
    void ShowControlWidget(PopUp kind);
    void hidePopUps();
    /// A pop-up has been open long enough, or something in it was chosen.
    void slot_TControlHide_timeout() { hidePopUps(); }
    /// Clicks the tool on offer whose shortcut `key` is, which Qt does only while the button is on the
    /// screen.
    bool clickToolFor(const QKeyEvent& key);

private:
    void slot_TTopBottom_timeout();

    const ClassroomForm& ui;
    QWidget* const m_window;
    QTimer TTopBottom{this};
    QTimer TControlHide{this};
    std::optional<QPoint> m_lastCursor;
};
