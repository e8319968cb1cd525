#pragma once

#include "whiteboard/BoardProtocol.h"

#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace board {

/// Gets the board's pictures to and from the transfer store, and keeps them for as long as the board lives.
/// Every operation calls `done` exactly once, unless cancel() or the destructor comes first.
class BoardPictures : public QObject
{
    Q_OBJECT

public:
    explicit BoardPictures(QObject* parent = nullptr);

    /// The kept picture; null when it has yet to be downloaded.
    QImage kept(const PictureRef& picture) const;

    /// Gives a null picture on failure.
    void download(const PictureRef& picture, const std::function<void(const QImage&)>& done);

    /// Keeps a copy of a local file under a new name, as a picture of the own user.
    std::optional<PictureRef> adopt(const QString& localFile);
    void upload(const PictureRef& picture, const std::function<void(bool ok)>& done);

    /// Downloads a web address and adopts the file.
    void adoptAddress(const QString& address, const std::function<void(std::optional<PictureRef>)>& done);

    void cancel();

private:
    /// Empty when the picture's name is not a plain file name.
    QString fileOf(const PictureRef& picture) const;

    QTemporaryDir m_folder;
    /// Parent of the running transfers and context of their answers: replacing it cancels them all.
    std::unique_ptr<QObject> m_running;
};

/// The folder of the board's working files, ending with "/". It is made when it is missing.
QString workFolder();

} // namespace board
