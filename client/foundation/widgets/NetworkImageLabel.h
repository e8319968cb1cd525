// Labels that fetch what they show: a user's head picture or a chat picture.
#pragma once

#include "foundation/net/PictureLoader.h"

#include <QLabel>
#include <QPointer>

class DownloadZk;

/// Shows the picture that was asked for last, stretched to the label.
class NetworkImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NetworkImageLabel(QWidget* parent = nullptr);

    virtual void setImage(const QPixmap& pixmap);

    /// Shows the head picture at `path` of the upload host (or of `host`), or else the default one.
    void loadUserImage(const QString& path, const QString& host = {});
    /// Shows a picture from the chat cache, fetching it from the file server when it is missing.
    void loadChatImage(int roomId, int sendUserId, const QString& fileName);

signals:
    /// A chat picture could not be had; the label keeps what it showed.
    void signal_DownPixFail();

private:
    void slot_GetImage(const QPixmap& pix);
    bool slot_dh_DownloadComplete(DownloadZk* dh, bool bl);

    void forgetRequests();
    bool showFile(const QString& file);

    PictureLoader m_loader;
    QPointer<DownloadZk> m_download;
};

/// Draws its picture inside a circle.
class CircleImageLabel : public NetworkImageLabel
{
    Q_OBJECT

public:
    using NetworkImageLabel::NetworkImageLabel;

    void setImage(const QPixmap& pixmap) override;
};
