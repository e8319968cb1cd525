// One HTTP request. Create it without parent, connect a form of signal_reply_finished, start one request and
// forget it: it answers exactly once, on the GUI thread and never inside the starting call, and deletes
// itself. Service calls, uploads and picture downloads have shorter forms in Service.h.
#pragma once

#include <QNetworkAccessManager>

#include <memory>

class QJsonObject;
class QPixmap;
class QSaveFile;

class NAManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    enum Mode { FormPost = 0, Download = 1 };

    explicit NAManager(QObject* parent = nullptr);
    ~NAManager() override;

    /// How many request objects have not yet answered, and have not been deleted before they could.
    static int openCount() { return openInstances; }

    /// A post answers with the JSON form, empty on failure. A download into memory answers with the picture
    /// form and then the bytes form, one into `filePath` with the path form; a failed download only with a
    /// null picture. `user_data` is handed back untouched.
    void request(const QString& url, const QString& body, int mode, void* user_data = nullptr,
                 const QString& filePath = {});
    void requestNoUserData(const QString& url, const QString& body, int mode);

    /// Uploads a file of any type as the form part "imgfile", and answers with the JSON form.
    void UploadPng(const QString& url, const QString& fileName, const QString& localPath, void* user_data);
    void UploadPng(const QString& url, const QString& localPath, void* user_data);

signals:
    void signal_reply_finished(const QJsonObject& object, void* user_data = nullptr);
    void signal_reply_finished(const QPixmap& pixmap, void* user_data = nullptr);
    void signal_reply_finished(const QByteArray& byteArray, void* user_data = nullptr);
    void signal_reply_finished(const QString& strFilePath, void* user_data = nullptr);
    void signal_upload_progress(qlonglong bytesSent, qlonglong bytesTotal);
    void signal_download_progress(qlonglong bytesReceived, qlonglong bytesTotal, void* user_data = nullptr);

public:
    // The forms of the answer, for connect().
    static constexpr auto jsonReply = qOverload<const QJsonObject&, void*>(&NAManager::signal_reply_finished);
    static constexpr auto pictureReply = qOverload<const QPixmap&, void*>(&NAManager::signal_reply_finished);
    static constexpr auto bytesReply = qOverload<const QByteArray&, void*>(&NAManager::signal_reply_finished);
    static constexpr auto fileReply = qOverload<const QString&, void*>(&NAManager::signal_reply_finished);

private slots:
    void slot_reply_finished(QNetworkReply* finished);
    void slot_readyRead();
    void slot_download_progress(qlonglong bytesReceived, qlonglong bytesTotal);
    void slot_upload_progress(qlonglong bytesSent, qlonglong bytesTotal);

private:
    bool acceptUrl(const QString& url);
    void startDownload(const QNetworkRequest& request, const QString& filePath);
    void answerJson();
    void answerDownload();
    void answerFailure();
    void failLater();
    /// Counts this object as answered, once; it is deleted when the event loop comes back to it.
    void close();
    QDebug log() const;

    static inline int openInstances = 0;
    bool m_open = true;

    int mode = FormPost;
    void* user_data = nullptr;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QSaveFile> file; ///< of a download into a file; it appears only when complete
    QByteArray buffer;               ///< of a download into memory
};
