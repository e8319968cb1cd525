/*
 * Uploads or downloads one file through a relay, on a thread that each transfer owns. The two
 * public create functions pair a stream type with the matching first packet, and the constructor
 * posts run(), which sets up a link and a file stream on that thread. The stream's signals then
 * become the observer's progress calls and its closing call.
 */
#include "libferry/libferry.h"

#include "wirekit/FileStream.h"
#include "wirekit/LibraryThread.h"

using namespace wirekit;
using namespace wirekit::files;

namespace ferry {
namespace {

/// `Stream` is the half that this end plays, and `opening` asks the relay to play the other.
template <typename Stream>
class Transfer final : public transfer
{
public:
    static transfer* create(observer* listener, const request& request, const Packet& opening)
    {
        const auto server = ServerAddress::from(request.host, request.port);
        if (!listener || !server)
            return nullptr;
        const QUrl url = Endpoint{Lane::Files, request.userId, request.roomId}.url(*server);
        return new Transfer(listener, url, opening, QString::fromUtf8(request.localFile));
    }

private:
    Transfer(observer* listener, const QUrl& url, const Packet& opening, const QString& localFile)
        : m_observer(listener)
    {
        // The capture copies the url, packet and path, because the references may be gone by the
        // time run() starts.
        m_thread.post([=] { run(url, opening, localFile); });
    }

    void run(const QUrl& url, const Packet& opening, const QString& localFile)
    {
        auto* link = new Link(Lane::Files, m_thread.home());
        auto* stream = new Stream(link, localFile);
        QObject::connect(stream, &FileStream::progressed, link,
                         [this](qint64 done, qint64 total) { m_observer->transfer_progress(done, total); });
        QObject::connect(stream, &FileStream::finished, link, [this, link](Outcome outcome) {
            // Deferred, because this handler runs inside a signal of the stream, which still uses
            // the link.
            link->deleteLater();
            report(outcome);
        });
        // The request goes to the link ahead of anything that the stream sends once started.
        link->send(opening);
        link->open(url);
        stream->start();
    }

    void report(Outcome outcome)
    {
        switch (outcome) {
        case Outcome::Done:
            return m_observer->transfer_complete();
        case Outcome::LinkLost:
            return m_observer->transfer_error(ConnectionLost);
        case Outcome::FileFailed:
            return m_observer->transfer_error(LocalFileFailed);
        case Outcome::NotFound:
            return m_observer->transfer_error(NotFound);
        case Outcome::Refused:
            return m_observer->transfer_error(Refused);
        }
    }

    observer* const m_observer;
    // Declared last, so that it is destroyed first, while m_observer can still be used by a
    // running call.
    LibraryThread m_thread{"libferry"};
};

} // namespace

transfer* transfer::create_upload(observer* observer, const request& request)
{
    return Transfer<FileSender>::create(observer, request, {Type::Put, {}, request.name});
}

transfer* transfer::create_download(observer* observer, const request& request, unsigned uploaderId)
{
    // The cast keeps all 32 bits: an id of 4294967295 travels as -1.
    return Transfer<FileReceiver>::create(observer, request, {Type::Get, {qint32(uploaderId)}, request.name});
}

} // namespace ferry
