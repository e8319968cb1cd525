/*
 * Runs one HTTP exchange per object. A starting call stores what the answer will need, checks the
 * address, and then posts a form, posts a file or begins a download. When the reply has finished,
 * its error state and the mode select the answer, which is emitted before the object closes
 * itself. Failures found before anything is sent take a zero timer to the same answer and the same
 * close.
 */
#include "foundation/net/NAManager.h"

#include "foundation/gates/SafePicture.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Signing.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <utility>

namespace {

/// The body with its JSON part, from the first brace on, percent-encoded.
QByteArray encodeForm(const QString& body)
{
    // The head stays as it is, so that "=" and "&" still divide the form: a body params={"x":1}
    // becomes params=%7B%22x%22%3A1%7D. A body without a brace passes unchanged.
    const int json = body.contains('{') ? body.indexOf('{') : body.size();
    return body.left(json).toUtf8() + QByteArray::fromStdString(urlEncode(body.mid(json).toStdString()));
}

/// Escapes, as browsers do, what would end the quoted file name or the header line.
QByteArray contentDisposition(const QString& fileName)
{
    QByteArray name = fileName.toUtf8();
    name.replace('"', "%22").replace('\\', "%5C").replace('\r', "%0D").replace('\n', "%0A");
    return R"(form-data;name="imgfile";filename=")" + name + '"';
}

// Qt gives -1 as the total when the length is unknown; neither that nor 0 makes a ratio, so such
// reports are dropped.
bool isProgress(qlonglong done, qlonglong total)
{
    return total > 0 && done <= total;
}

} // namespace

NAManager::NAManager(QObject* parent) : QNetworkAccessManager(parent)
{
    ++openInstances;
    connect(this, &QNetworkAccessManager::finished, this, &NAManager::slot_reply_finished);
}

NAManager::~NAManager()
{
    // Covers an object deleted before it answered; after close() the flag is down and the count is
    // not lowered twice.
    if (m_open)
        --openInstances;
}

void NAManager::close()
{
    if (std::exchange(m_open, false))
        --openInstances;
    // Deferred, because close() runs inside a signal of this very object or inside its timer.
    deleteLater();
}

void NAManager::request(const QString& url, const QString& body, int mode, void* user_data,
                        const QString& filePath)
{
    // Both are set before the address is checked, since a refusal is answered from these fields.
    this->mode = mode;
    this->user_data = user_data;
    if (!acceptUrl(url))
        return;

    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (mode == FormPost)
        reply = post(request, encodeForm(body));
    else
        startDownload(request, filePath);
}

void NAManager::requestNoUserData(const QString& url, const QString& body, int mode)
{
    request(url, body, mode);
}

void NAManager::UploadPng(const QString& url, const QString& fileName, const QString& localPath,
                          void* user_data)
{
    // The mode stays at its initial FormPost, which gives the answer, failures included, the JSON
    // form.
    this->user_data = user_data;
    if (!acceptUrl(url))
        return;
    auto source = std::make_unique<QFile>(localPath);
    if (!source->open(QIODevice::ReadOnly)) {
        qDebug() << "NAManager::UploadPng:f->open == false:" << localPath;
        return failLater();
    }

    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    part.setRawHeader("Content-Disposition", contentDisposition(fileName));
    part.setBodyDevice(source.get());
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(part);
    // The part only points to the open file, which must live until the transfer ends, so the form
    // becomes its owner.
    source.release()->setParent(form);

    reply = post(QNetworkRequest(QUrl(url)), form);
    // The form in turn goes to the reply, and the reply is a child of this object, so deleting
    // this object frees the whole chain.
    form->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, &NAManager::slot_upload_progress);
}

void NAManager::UploadPng(const QString& url, const QString& localPath, void* user_data)
{
    UploadPng(url, localPath, localPath, user_data);
}

bool NAManager::acceptUrl(const QString& url)
{
    if (isHttpUrl(url))
        return true;
    qDebug() << "NAManager::request:not an http address";
    failLater();
    return false;
}

void NAManager::startDownload(const QNetworkRequest& request, const QString& filePath)
{
    // A target that cannot be opened fails before the request goes out. With an empty path `file`
    // stays null, and that is what later selects the memory buffer.
    if (!filePath.isEmpty()) {
        file = std::make_unique<QSaveFile>(filePath);
        if (!file->open(QIODevice::WriteOnly)) {
            qDebug() << "NAManager::request:cannot write" << filePath;
            return failLater();
        }
    }
    reply = get(request);
    connect(reply, &QNetworkReply::readyRead, this, &NAManager::slot_readyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &NAManager::slot_download_progress);
}

void NAManager::slot_readyRead()
{
    // Data for a file goes to the device as it arrives and does not gather in `buffer`.
    if (file)
        file->write(reply->readAll()); // a failed write makes commit() fail
    else
        buffer += reply->readAll();
}

void NAManager::slot_download_progress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (isProgress(bytesReceived, bytesTotal))
        emit signal_download_progress(bytesReceived, bytesTotal, user_data);
}

void NAManager::slot_upload_progress(qlonglong bytesSent, qlonglong bytesTotal)
{
    if (isProgress(bytesSent, bytesTotal))
        emit signal_upload_progress(bytesSent, bytesTotal);
}

void NAManager::slot_reply_finished(QNetworkReply* finished)
{
    // Qt reports HTTP statuses such as 404 as errors too, so an error page is not taken for the
    // answer.
    if (finished->error() != QNetworkReply::NoError) {
        log() << ":reply->error():" << finished->error();
        answerFailure();
    } else if (mode == FormPost) {
        answerJson();
    } else {
        answerDownload();
    }
    close(); // and with it the reply, its child
}

void NAManager::answerJson()
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        log() << ":json_error.error:" << error.error;
    else if (!document.isObject())
        log() << ":not object";
    // After a parse error, or for an array at the top, object() is empty, which is the failure
    // form of this answer.
    emit signal_reply_finished(document.object(), user_data);
}

void NAManager::answerDownload()
{
    // Takes whatever has arrived since the last readyRead, before the data is judged or committed.
    slot_readyRead();
    if (!file) {
        const QPixmap picture = decodePicture(buffer);
        if (picture.isNull())
            log() << ":pixmap.isNull()";
        emit signal_reply_finished(picture, user_data);
        // The bytes go out even when they are no picture, so content of another kind can be
        // fetched through this form.
        emit signal_reply_finished(buffer, user_data);
    } else if (file->commit()) {
        emit signal_reply_finished(file->fileName(), user_data);
    } else {
        log() << ":cannot write " << file->fileName();
        answerFailure();
    }
}

void NAManager::answerFailure()
{
    // Destroying a QSaveFile without a commit discards its temporary file, so a broken download
    // leaves an older file at that path as it was.
    file.reset();
    if (mode == FormPost)
        emit signal_reply_finished(QJsonObject(), user_data);
    else
        emit signal_reply_finished(QPixmap(), user_data);
}

void NAManager::failLater()
{
    // The timer lets the starting call return first, and `this` as its context drops the answer if
    // the object is deleted in between.
    QTimer::singleShot(0, this, [this] {
        answerFailure();
        close();
    });
}

QDebug NAManager::log() const
{
    // The query and any user name or password stay out of the log. This needs a reply, so failures
    // before sending are logged without it.
    const QString url = reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    return qDebug().nospace().noquote() << "NAManager::slot_reply_finished:" << url;
}
