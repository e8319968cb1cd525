// Calls to the back end. A caller states only what differs; address, signing and encoding are written here.
// A slot is a member function of `context` or a function object, and is dropped when `context` is gone. It
// takes the answer, and may take a `void*` after it.
#pragma once

#include "foundation/net/NAManager.h"

#include <QJsonObject>

#include <optional>

enum class Service { Aas, Rms, Mbs, Cs, Fms, Qbs, Cds, Uds };

QString serviceUrl(Service service);
QString signingWord(Service service);
/// The signed form body of a call. The service takes texts only, so numbers in `params` are sent in decimal.
QString serviceBody(Service service, const QString& group, const QString& method, QJsonObject params);

/// Where files are uploaded; the picture with a path on that host lies at uploadUrl() + path. An empty `host`
/// means the upload host.
QString uploadUrl(const QString& host = {});

/// Calls a method and hands the reply, which is empty after a network failure, to `slot`.
template <class Context, class Slot>
void callService(Service service, const QString& group, const QString& method, const QJsonObject& params,
                 const Context* context, Slot slot)
{
    auto* request = new NAManager;
    QObject::connect(request, NAManager::jsonReply, context, std::move(slot));
    request->request(serviceUrl(service), serviceBody(service, group, method, params), NAManager::FormPost);
}

/// Calls a method whose reply is of no interest.
void callService(Service service, const QString& group, const QString& method, const QJsonObject& params);

/// Uploads a local file to the upload host and hands the host's reply to `slot`.
template <class Context, class Slot>
void uploadFile(const QString& fileName, const QString& localPath, const Context* context, Slot slot)
{
    auto* request = new NAManager;
    QObject::connect(request, NAManager::jsonReply, context, std::move(slot));
    request->UploadPng(uploadUrl(), fileName, localPath, nullptr);
}

/// Downloads a picture into memory and hands it, null after any failure, to `slot`.
template <class Context, class Slot>
void downloadPicture(const QString& url, const Context* context, Slot slot)
{
    auto* request = new NAManager;
    QObject::connect(request, NAManager::pictureReply, context, std::move(slot));
    request->request(url, {}, NAManager::Download);
}

/// The text to show for a failed call: `networkText` for an empty reply, else the server's "msg". Nothing
/// when the call succeeded.
std::optional<QString> replyError(const QJsonObject& reply,
                                  const QString& networkText = "网络异常，请求失败");

QJsonObject replyBody(const QJsonObject& reply);

/// A whole number that the service or a peer wrote as a number or as a text; `fallback` for anything else.
int jsonInt(const QJsonValue& value, int fallback = 0);

/// A text that the service or a peer wrote as a text or as a number; empty for anything else.
QString jsonText(const QJsonValue& value);

QByteArray compactJson(const QJsonObject& obj);
