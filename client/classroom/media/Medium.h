// Names one camera, microphone or share of one participant.
#pragma once

#include "classroom/ClassroomTypes.h"
#include "sigwire/sigwire.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

/// The media types of the signalling protocol. They are bits, so that several fit into one announcement.
namespace MediaType {
constexpr int None = -1;
constexpr int Camera1 = sigwire::Camera1;
constexpr int Microphone = sigwire::Microphone;
constexpr int Share = sigwire::Share;
constexpr int Camera2 = sigwire::Camera2;

constexpr int all[] = {Camera1, Camera2, Microphone, Share};
} // namespace MediaType

/// The text by which the classroom's lists name a medium: "1005,1" is the first camera of user 1005.
QString mediaKey(int userId, int type);

struct Medium {
    int userId = nobody;
    int type = MediaType::None;

    static Medium fromKey(const QString& key);
    QString key() const { return mediaKey(userId, type); }
    /// As the signalling library names it.
    user_media_t record() const { return {uint32_t(userId), type}; }
    bool isCamera() const { return type == MediaType::Camera1 || type == MediaType::Camera2; }

    bool operator==(const Medium& other) const { return userId == other.userId && type == other.type; }
    bool operator!=(const Medium& other) const { return !(*this == other); }
};

QVector<Medium> mediaFromKeys(const QStringList& keys);

Q_DECLARE_METATYPE(Medium)
