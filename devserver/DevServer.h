// A local stand-in for the service's back end. It runs on threads of its own, so the thread that made it
// is free to be the client, as in a test.
#pragma once

#include "devserver/core/Backend.h"
#include "devserver/core/Faults.h"

#include <memory>

class QTemporaryDir;

namespace devserver {

class HttpFront;

struct Options {
    int port = 0;            ///< 0 takes a free one
    QString stateDir;        ///< empty: a temporary folder that goes with the server
    bool recordCalls = true; ///< for `Faults::received`
};

class DevServer : public Faults
{
public:
    DevServer();
    ~DevServer();

    /// Seeds a new state folder and starts to serve. On failure `errorString` says why.
    bool start(const Options& options = {});
    /// Drops every connection for good, as if the service had gone away.
    void stop();
    QString errorString() const { return m_error; }

    // While it runs:
    /// "127.0.0.1:port", the service host as well as the upload host.
    QString host() const { return m_backend->addresses.http; }
    Backend& backend() { return *m_backend; }
    Database& db() { return m_backend->db; }

private:
    bool giveUp(const QString& error);

    QString m_error;
    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<HttpFront> m_http;
};

} // namespace devserver
