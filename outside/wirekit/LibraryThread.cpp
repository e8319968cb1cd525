#include "wirekit/LibraryThread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>

#include <utility>

namespace wirekit {
namespace {

struct Registry {
    QMutex mutex;
    QSet<LibraryThread*> threads;
    bool hookedToApplication = false;
};

/// Never destroyed: a thread's owner may be a static that goes last.
Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

void stopAllThreads()
{
    const QMutexLocker lock(&registry().mutex);
    registry().hookedToApplication = false;
    for (LibraryThread* thread : std::as_const(registry().threads))
        thread->stop();
}

} // namespace

LibraryThread::LibraryThread(const char* name)
{
    m_thread.setObjectName(name);
    m_home.moveToThread(&m_thread);
    m_thread.start();

    const QMutexLocker lock(&registry().mutex);
    registry().threads.insert(this);
    if (!std::exchange(registry().hookedToApplication, true))
        qAddPostRoutine(stopAllThreads);
}

LibraryThread::~LibraryThread()
{
    stop();
    const QMutexLocker lock(&registry().mutex);
    registry().threads.remove(this);
}

void LibraryThread::post(std::function<void()> task)
{
    const auto guarded = [this, task = std::move(task)] {
        if (!m_stopped)
            task();
    };
    QMetaObject::invokeMethod(&m_home, guarded, Qt::QueuedConnection);
}

void LibraryThread::stop()
{
    Q_ASSERT_X(QThread::currentThread() != &m_thread, "LibraryThread::stop", "called from inside a callback");
    post([this] {
        m_stopped = true;
        // Newest first, as later objects may use earlier ones.
        while (!m_home.children().isEmpty())
            delete m_home.children().last();
        m_thread.quit();
    });
    m_thread.wait();
}

} // namespace wirekit
