/*
 * Feeds mouse and key events to the client's widgets and reads back the texts that they show.
 * Events go through sendEvent, so each is handled before the call returns, and a handler may
 * already have deleted the widget by then. `NoticeLog` makes the same calls from a timer.
 */
#include "support/Ui.h"

#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/ToastDialog.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

void click(QWidget* widget)
{
    ASSERT_TRUE(widget->isVisible()) << widget->objectName() << " is hidden";
    ASSERT_TRUE(widget->isEnabled()) << widget->objectName() << " is disabled";
    // A check box takes clicks only on its mark and its text.
    const bool hasMark = widget->inherits("QCheckBox") || widget->inherits("QRadioButton");
    const QPoint at = hasMark ? QPoint(6, widget->height() / 2) : widget->rect().center();
    // A press can close and delete the widget; the release is then left out.
    const QPointer<QWidget> alive(widget);
    sendMouse(widget, QEvent::MouseButtonPress, at);
    if (alive)
        sendMouse(widget, QEvent::MouseButtonRelease, at);
}

void click(const QObject* parent, const QString& name)
{
    click(child(parent, name));
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    // As Qt has it, a move names no button but reports the left one as held, and a release names
    // the left one with none held.
    QMouseEvent event(type, at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    // Fixed in screen coordinates before the press, because the widget may move under the drag.
    // Each later point is mapped back from wherever the widget is by then.
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    sendMouse(widget, QEvent::MouseButtonPress, from);
    sendMouse(widget, QEvent::MouseMove, widget->mapFromGlobal((start + end) / 2));
    sendMouse(widget, QEvent::MouseMove, widget->mapFromGlobal(end));
    sendMouse(widget, QEvent::MouseButtonRelease, widget->mapFromGlobal(end));
}

void typeText(QWidget* widget, const QString& text)
{
    // By whole code points, so a character beyond 16 bits arrives as one key and not as two
    // halves.
    for (const uint character : text.toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QApplication::sendEvent(widget, &key);
    }
}

QString textOf(const QObject* parent, const QString& name)
{
    return child(parent, name)->property("text").toString();
}

QString toastText()
{
    const ToastDialog& toast = Singleton<ToastDialog>::instance();
    return toast.isVisible() ? textOf(&toast, "labelContent") : QString();
}

QString boxText()
{
    return session().tips->isVisible() ? textOf(session().tips, "LabelContent") : QString();
}

void answerBox(bool confirm)
{
    click(session().tips, confirm ? "PButtonOk" : "PButtonClose");
}

void NoticeLog::timerEvent(QTimerEvent*)
{
    if (!session().tips->isVisible())
        return;
    texts << boxText();
    // A box without a visible OK button is closed even when `confirm` is set, as clicking a hidden
    // button would fail the test.
    answerBox(confirm && child(session().tips, "PButtonOk")->isVisible());
}
