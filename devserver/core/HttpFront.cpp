/*
 * Serves three routes on loopback: signed service calls go through the backend's dispatch, uploads
 * are streamed into files, and downloads are streamed out of them. Each handler also asks m_faults
 * whether a prepared answer should replace the real one. The handlers run on the threads of the
 * library's pool, so the backend and the faults are called from several threads at once. bind()
 * has to succeed before serve() is called, and the destructor ends what serve() began.
 */
#include "devserver/core/HttpFront.h"

#include "devserver/core/Backend.h"
#include "devserver/core/Envelope.h"
#include "devserver/core/Faults.h"
#include "devserver/core/Uploads.h"
#include "devserver/seed/Files.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <httplib.h>

namespace devserver {
namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr int workerCount = 24; // a stalled call or a playing film keeps one busy
constexpr int maxFormSize = 1 << 20;
// An upload goes to disk piece by piece, so it may reach 1 GiB, while the form of a call is
// collected in memory and stops at 1 MiB.
constexpr size_t maxUploadSize = size_t(1) << 30;
constexpr size_t downloadChunkSize = 64 << 10;

void setJson(httplib::Response& response, const QByteArray& json)
{
    response.set_content(json.toStdString(), "application/json; charset=utf-8");
}

} // namespace

HttpFront::HttpFront(Backend& backend, Faults& faults)
    : m_backend(backend), m_faults(faults), m_server(std::make_unique<httplib::Server>())
{
    using httplib::ContentReader, httplib::Request, httplib::Response;

    // The library owns the pool that this returns, and deletes it when listening ends.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    m_server->set_payload_max_length(maxUploadSize);
    m_server->set_tcp_nodelay(true);
    // The client never uses a connection twice, and an idle one would delay the shutdown.
    m_server->set_keep_alive_max_count(1);

    // The captured word becomes matches[1], the service that is called. Taking a ContentReader
    // leaves the body unread until the handler asks for it, so the handler can stop in the middle.
    m_server->Post(R"(/(\w+)/sys/execute)",
                   [this](const Request& request, Response& response, const ContentReader& content) {
                       answerCall(request, response, content);
                   });
    m_server->Post("/uds/upload",
                   [this](const Request& request, Response& response, const ContentReader& content) {
                       answerUpload(request, response, content);
                   });
    // Captures what follows the prefix: "/uds/upload/image/ab.png" gives "/image/ab.png", the form
    // of path that newUploadPath() makes.
    m_server->Get("/uds/upload(.*)",
                  [this](const Request& request, Response& response) { answerDownload(request, response); });
}

HttpFront::~HttpFront()
{
    // Without serve() there is no thread to stop or to join.
    if (!m_listener.joinable())
        return;
    // Has to come before the join: the listener ends only when the pool's workers have finished
    // their requests, so none may still be held up in m_faults.
    m_faults.shutDown();
    m_server->stop();
    m_listener.join();
}

int HttpFront::bind(int port)
{
    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<socket_t>();
    // The library keeps this callback, so the socket is handed out through shared ownership and
    // not through a reference to a local variable.
    m_server->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
        *listening = socket;
    });

    // The library reports a failure as a negative port in one case and as false in the other; both
    // end up as 0 for the caller.
    if (port == 0)
        port = m_server->bind_to_any_port(loopback);
    else if (!m_server->bind_to_port(loopback, port))
        port = 0;
    if (port <= 0)
        return 0;

    // The library's backlog of five is less than one opening window asks for.
    listen(*listening, SOMAXCONN);
    return port;
}

void HttpFront::serve()
{
    // The port is already bound, so the thread has only to accept connections until stop().
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before this point would be missed.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpFront::answerCall(const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& content)
{
    QByteArray form;
    // Returning false ends the reading. A form of 1048576 bytes still passes, and one byte more
    // makes the call a 400.
    const auto append = [&form](const char* data, size_t size) {
        return form.append(data, int(size)).size() <= maxFormSize;
    };
    if (request.is_multipart_form_data() || !content(append)) {
        response.status = 400;
        return;
    }

    const QString service = QString::fromStdString(request.matches[1]);
    const SignedCall signedCall = decodeForm(form);
    // A refused signature sets no HTTP status, so the client finds the refusal in an ordinary
    // reply. Faults come next and dispatch last: a call that a fault has answered never reaches
    // the backend and changes nothing there.
    if (!isSignedFor(service, signedCall))
        setJson(response, encodeReply(refusal("签名校验失败")));
    else if (!answerFault(signedCall.call, response))
        setJson(response, m_faults.garbled(signedCall.call.name,
                                           encodeReply(m_backend.dispatch(service, signedCall.call))));
}

void HttpFront::answerUpload(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& content)
{
    QString sentName;
    QString path;
    QSaveFile file;
    // Called at the head of each part. False ends the reading, so a part of another name, or a
    // second file, fails the whole upload.
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        if (part.name != "imgfile" || file.isOpen())
            return false;
        sentName = QString::fromStdString(part.filename);
        path = newUploadPath(sentName);
        file.setFileName(uploadFile(m_backend, path));
        return file.open(QIODevice::WriteOnly);
    };
    const auto write = [&file](const char* data, size_t size) {
        return file.write(data, qint64(size)) == qint64(size);
    };
    // The last check catches a multipart body without any parts, which reads well but has opened
    // no file.
    const bool complete = request.is_multipart_form_data() && content(beginPart, write) && file.isOpen();

    // The faults are asked only after the body has been read, since the size is the position that
    // writing has reached.
    const QJsonObject params = {
        {"filename", sentName}, {"path", path}, {"size", QString::number(file.pos())}};
    // Returning without commit() makes QSaveFile discard what it has written, so an upload
    // answered by a fault leaves no file.
    if (answerFault({"upload", params}, response))
        return;
    // The file gets its final name only here, so no download sees half of it.
    if (complete && file.commit())
        setJson(response, QJsonDocument({{"msg", ""}, {"filename", path}}).toJson(QJsonDocument::Compact));
    else
        setJson(response, encodeReply(refusal("上传文件失败")));
}

void HttpFront::answerDownload(const httplib::Request& request, httplib::Response& response)
{
    const QString path = QString::fromStdString(request.matches[1]);
    if (answerFault({"download", {{"path", path}}}, response))
        return;

    const QString fileName = uploadFile(m_backend, path);
    // Runs before the file is opened, so that whatever it puts there is served by this same
    // request.
    seed::provideFile(path, fileName);

    // Shared, because the library calls sendPiece after this method has returned; the file stays
    // open until the response lets go of it.
    const auto file = std::make_shared<QFile>(fileName);
    if (fileName.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        response.status = 404;
        return;
    }
    if (file->size() == 0)
        return;

    // In pieces and from any offset: media downloads resume, and players seek.
    const auto sendPiece = [file](size_t offset, size_t length, httplib::DataSink& sink) {
        // The library calls again with a higher offset until all is sent: 150000 bytes go out as
        // 65536, 65536 and 18928. An empty piece means that reading failed, and ends the response.
        if (!file->seek(qint64(offset)))
            return false;
        const QByteArray piece = file->read(qint64(std::min(length, downloadChunkSize)));
        return !piece.isEmpty() && sink.write(piece.constData(), size_t(piece.size()));
    };
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(size_t(file->size()), "application/octet-stream", sendPiece);
}

// True means that the response is already filled in, and the caller has to return without doing
// its own work.
bool HttpFront::answerFault(const Call& call, httplib::Response& response)
{
    const auto answer = m_faults.intercept(call);
    if (answer) {
        response.status = answer->status;
        setJson(response, answer->bytes);
    }
    return answer.has_value();
}

} // namespace devserver
