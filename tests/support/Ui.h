// Working the client's windows as a user does, and reading what they show.
#pragma once

#include "support/Wait.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

/// The descendant of that name. A missing one ends the test.
template <class T = QWidget>
T* child(const QObject* parent, const QString& name)
{
    if (auto* found = parent ? parent->findChild<T*>(name) : nullptr)
        return found;
    throw std::runtime_error("no widget named " + name.toStdString());
}

/// A visible window or widget of that class, or null.
template <class T>
T* shown()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = dynamic_cast<T*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

/// Clicks the widget, failing the test when it is hidden or disabled. Blocks while the click runs a modal
/// window.
void click(QWidget* widget);
void click(const QObject* parent, const QString& name);

/// Sends one event of the left mouse button at a point of the widget.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at);
/// Presses, moves and releases the left button. The points stay where they were on the screen when it began.
void drag(QWidget* widget, const QPoint& from, const QPoint& to);

/// Types text, Chinese too, at the widget's cursor.
void typeText(QWidget* widget, const QString& text);

/// The "text" property of the named descendant.
QString textOf(const QObject* parent, const QString& name);

/// What the toast and the shared message box show now; empty while they are hidden.
QString toastText();
QString boxText();
void answerBox(bool confirm);

/// While it lives, notes each text of the shared message box and closes the box at once.
class NoticeLog : public QObject
{
public:
    NoticeLog() { startTimer(1); }

    QStringList texts;
    bool confirm = false; ///< how questions are answered

protected:
    void timerEvent(QTimerEvent*) override;
};
