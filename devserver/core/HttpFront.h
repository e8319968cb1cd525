// The server's HTTP side: service calls, uploads and downloads, on loopback and on threads of its own.
#pragma once

#include <memory>
#include <thread>

namespace httplib {
class ContentReader;
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

class Backend;
class Faults;
struct Call;

class HttpFront
{
public:
    HttpFront(Backend& backend, Faults& faults);
    ~HttpFront();

    /// Takes the port, or any free one for 0. Returns the port taken, 0 on failure.
    int bind(int port);
    void serve();

private:
    void answerCall(const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& content);
    void answerUpload(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& content);
    void answerDownload(const httplib::Request& request, httplib::Response& response);
    bool answerFault(const Call& call, httplib::Response& response);

    Backend& m_backend;
    Faults& m_faults;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
};

} // namespace devserver
