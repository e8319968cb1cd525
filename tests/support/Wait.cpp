/*
 * Waits for conditions while events keep being handled, and prints Qt values in failure messages.
 * waitUntil() loops by hand inside its caller, so a modal dialog opened there holds it up. Script
 * works through its queued steps from a timer instead, which goes on ticking inside the nested
 * loops that dialogs run. Both give up at a deadline, but a Script renews it after each step.
 */
#include "support/Wait.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

namespace {

template <class T>
void printThroughDebug(const T& value, std::ostream* out)
{
    QString text;
    // The temporary QDebug hands over its buffer when it is destroyed at the semicolon, so text is
    // complete only on the next line.
    QDebug(&text).nospace() << value;
    *out << text.left(2000);
}

/// The modal window on top or, since a dialog that is a child widget blocks no window, one that runs as such.
QDialog* stillRunning()
{
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && dialog->testAttribute(Qt::WA_ShowModal))
            return dialog;
    }
    return nullptr;
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int intervalMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is looked at before any event is handled, and once more after the last round,
    // so one that already holds gives true even with a timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(intervalMs);
        settle();
    }
    return true;
}

Script& Script::then(std::function<void()> action)
{
    steps.push_back({nullptr, nullptr, std::move(action)});
    return *this;
}

Script& Script::until(const char* what, std::function<bool()> condition)
{
    steps.push_back({what, std::move(condition), nullptr});
    return *this;
}

bool Script::run()
{
    QEventLoop loop;
    QTimer poll;
    QDeadlineTimer deadline(patienceMs);
    std::size_t next = 0;
    bool failed = false;

    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (failed || next == steps.size() || testing::Test::HasFatalFailure()) {
            // The outer loop can return only when the dialogs' nested loops have ended. Until then
            // the timer keeps ticking and rejects one dialog per tick. The qualified call skips
            // any override of done().
            if (QDialog* modal = stillRunning())
                modal->QDialog::done(QDialog::Rejected);
            return loop.quit();
        }
        const Step& step = steps[next];
        if (step.action) {
            // Run from an event of its own: a timer does not fire again while its slot blocks.
            poll.stop();
            // The poll restarts before the action, so the next steps go on even if the action
            // blocks in a dialog.
            QTimer::singleShot(0, &poll, [&, action = step.action] {
                poll.start();
                action();
            });
        } else if (!step.condition()) {
            failed = deadline.hasExpired();
            EXPECT_FALSE(failed) << "never: " << step.what;
            return;
        }
        ++next;
        deadline.setRemainingTime(patienceMs);
    });
    poll.start(pollMs);
    loop.exec();
    return !failed && !testing::Test::HasFatalFailure();
}

std::ostream& operator<<(std::ostream& out, const QString& value)
{
    return out << value.toStdString();
}

void PrintTo(const QString& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QJsonObject& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QPoint& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QRect& value, std::ostream* out)
{
    printThroughDebug(value, out);
}

void PrintTo(const QSize& value, std::ostream* out)
{
    printThroughDebug(value, out);
}
