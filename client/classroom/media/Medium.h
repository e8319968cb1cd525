// Names one camera, microphone or share of one participant.
#pragma once

#include <QMetaType>
#include <QStringList>
#include <QVector>

/// The media types of the signalling protocol. They are bits, so that several fit into one announcement.
namespace MediaType {
constexpr int None = -1;
constexpr int Camera1 = 1;
constexpr int Microphone = 2;
constexpr int Share = 4;
constexpr int Camera2 = 8;

constexpr int all[] = {Camera1, Camera2, Microphone, Share};
} // namespace MediaType

/// The text by which the classroom's lists name a medium: "1005,1" is the first camera of user 1005.
QString mediaKey(int userId, int type);

struct Medium {
    int userId = -1;
    int type = MediaType::None;

    static Medium fromKey(const QString& key);
    QString key() const { return mediaKey(userId, type); }
    bool isCamera() const { return type == MediaType::Camera1 || type == MediaType::Camera2; }

    bool operator==(const Medium& other) const { return userId == other.userId && type == other.type; }
    bool operator!=(const Medium& other) const { return !(*this == other); }
};

QVector<Medium> mediaFromKeys(const QStringList& keys);

Q_DECLARE_METATYPE(Medium)
