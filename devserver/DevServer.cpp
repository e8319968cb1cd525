/*
 * Starts and stops the local server: the backend with its database comes first, then the HTTP
 * front that refers to it, and requests are served only once the call groups are installed.
 */
#include "devserver/DevServer.h"

#include "devserver/calls/Groups.h"
#include "devserver/core/HttpFront.h"

#include <QTemporaryDir>

namespace devserver {

DevServer::DevServer() = default;

DevServer::~DevServer()
{
    stop();
}

bool DevServer::start(const Options& options)
{
    // A second start replaces the running server.
    stop();
    QString stateDir = options.stateDir;
    if (stateDir.isEmpty()) {
        m_temporaryDir = std::make_unique<QTemporaryDir>();
        if (!m_temporaryDir->isValid())
            return giveUp("cannot make a temporary folder");
        stateDir = m_temporaryDir->path();
    }

    m_backend = std::make_unique<Backend>(stateDir);
    if (!db().open(m_backend->folder(".") + "state.db"))
        return giveUp("cannot keep its state in " + stateDir);

    m_http = std::make_unique<HttpFront>(*m_backend, *this);
    const int port = m_http->bind(options.port);
    if (port == 0)
        return giveUp(QString("cannot listen on port %1").arg(options.port));
    m_backend->addresses.http = QString("127.0.0.1:%1").arg(port);

    installGroups(*m_backend);
    setRecording(options.recordCalls);
    m_http->serve();
    return true;
}

void DevServer::stop()
{
    // The front holds a reference to the backend, so it must go first.
    m_http.reset();
    m_backend.reset();
}

bool DevServer::giveUp(const QString& error)
{
    stop();
    // Set after stop(), once whatever was half built is gone.
    m_error = error;
    return false;
}

} // namespace devserver
