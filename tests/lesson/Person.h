#pragma once

#include "lesson/Sights.h"
#include "lesson/inspector/Protocol.h"
#include "support/VirtualScreen.h"

#include <QImage>
#include <QProcess>
#include <QVariant>

#include <functional>

/// The step of a widget path for a widget in which `text` can be read.
QString with(const QString& widget, const QString& text);

/// Somebody at a computer of their own, with its own screen and home folder, who runs the built client.
///
/// The hands are the X server's pointer and keyboard; the eyes are the inspector plugin. Widgets are named by
/// paths (see inspector/WidgetPath.h). Each step waits until it can be taken and is then taken once; one that
/// never can ends the test with an exception.
class Person
{
public:
    /// Sets the client up for that server, with its log switched on.
    Person(QString name, const QString& serverHost);
    ~Person();

    const QString& name() const { return m_name; }
    /// A path in this person's home folder.
    QString file(const QString& relative) const;

    void startsClient(const QStringList& arguments = {});
    bool runsClient() const { return m_client.state() != QProcess::NotRunning; }
    /// Waits for the client to end by itself, and in good order.
    void seesClientEnd();

    // Eyes
    void sees(const QString& widget);
    void seesNo(const QString& widget);
    /// As `seesNo`, but while the bar that would hold the widget is in view.
    void missesOn(const QString& bar, const QString& widget);
    /// Waits until the widget's picture shows the sight, and returns that picture.
    QImage seesIn(const QString& widget, const QString& what, const Sight& sight);
    QImage looksAt(const QString& widget);
    QString reads(const QString& widget);
    QString readsClipboard();
    QImage screen();

    // Hands
    void pointsAt(const QString& widget);
    void clicks(const QString& widget);
    /// Answers yes to the shared message box that asks this.
    void confirms(const QString& question);
    /// The points are the widget's own.
    void drags(const QString& widget, const QPoint& from, const QPoint& to);
    /// Types into a widget that must have the keyboard by itself.
    void types(const QString& widget, const QString& text);
    void fillsIn(const QString& widget, const QString& text);
    /// `keys` as xdotool names them: "Return", "ctrl+z".
    void presses(const QString& keys);
    /// Works the file dialog, which is a program of its own.
    void picksFile(const QString& path);

    /// What the client has written to its log, and to the terminal.
    QString log() const;
    QString terminalOutput() const;

private:
    QVariant ask(inspector::Request request, const QString& argument = {});
    bool isShown(const QString& widget);
    void waitFor(const QString& what, const std::function<bool()>& condition);
    void moveHand();

    const QString m_name;
    VirtualScreen m_screen{"1366x768"};
    QProcess m_client;
    QString m_programInFront;
    QPoint m_aim{100, 100};
    int m_moveCount = 0;
};
