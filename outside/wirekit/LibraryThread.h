// The thread on which a network library keeps a connection and calls its observer.
#pragma once

#include <QObject>
#include <QThread>

#include <functional>

namespace wirekit {

/// Runs posted tasks in order. It stops by itself before the application object goes, so an owner that lives
/// until the process ends does not work on while Qt is taken down.
class LibraryThread
{
public:
    explicit LibraryThread(const char* name);
    ~LibraryThread();

    /// The parent for objects that tasks make, and the context for their connections.
    QObject* home() { return &m_home; }

    /// From any thread. A task posted after `stop` is never run.
    void post(std::function<void()> task);
    /// Runs the tasks posted so far, deletes the children of `home` and waits for the end of the thread.
    void stop();

private:
    Q_DISABLE_COPY(LibraryThread)

    QThread m_thread;
    QObject m_home;
    bool m_stopped = false; ///< used on the thread only
};

} // namespace wirekit
