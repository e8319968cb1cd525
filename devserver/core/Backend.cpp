#include "devserver/core/Backend.h"

#include <QDir>

namespace devserver {

Backend::Backend(const QString& stateDir) : m_stateDir(stateDir), m_relays(std::make_unique<QObject>())
{
    m_relayThread.setObjectName("relays");
    m_relays->moveToThread(&m_relayThread);
    m_relayThread.start();
}

Backend::~Backend()
{
    // Last made, first gone: a later relay may use an earlier one.
    runOnRelayThread([this] {
        while (!m_relayList.isEmpty())
            delete m_relayList.takeLast();
    });
    m_relayThread.quit();
    m_relayThread.wait();
}

QString Backend::folder(const QString& name) const
{
    const QString path = QDir(m_stateDir).absoluteFilePath(name) + '/';
    QDir().mkpath(path);
    return path;
}

void Backend::on(const QString& service, const QString& name, Handler handler)
{
    m_handlers.insert(service + '/' + name, std::move(handler));
}

Reply Backend::dispatch(const QString& service, const Call& call)
{
    const auto handler = m_handlers.constFind(service + '/' + call.name);
    if (handler == m_handlers.constEnd())
        return refusal("接口不存在");

    Reply reply;
    if (!db.transaction([&] { reply = (*handler)(call); }))
        return refusal("服务器内部错误");
    return reply;
}

void Backend::runOnRelayThread(const std::function<void()>& work)
{
    const bool isThere = QThread::currentThread() == &m_relayThread;
    QMetaObject::invokeMethod(m_relays.get(), work,
                              isThere ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
}

void Backend::postToRelayThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_relays.get(), std::move(work), Qt::QueuedConnection);
}

} // namespace devserver
