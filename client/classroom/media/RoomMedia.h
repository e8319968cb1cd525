// What the participants of a room offer, as lists of media keys (see `mediaKey`).
#pragma once

#include "classroom/media/Medium.h"

#include <QStringList>

#include <optional>

/// The two people whose cameras come before all others: the user giving the class and the own user.
struct PinnedUsers {
    int teacherId = nobody;
    int ownId = nobody;

    bool contains(int userId) const { return userId == teacherId || userId == ownId; }

    /// The keys of their cameras in display order, each once.
    QStringList cameraKeys() const;
};

struct RoomMedia {
    /// Every open camera, in display order.
    QStringList SListVideoHave;
    /// What the teacher has put into the big area, in tile order. A zoom does not change it.
    QStringList SListVideoRight;
    /// Media that were announced before the participant list knew their user.
    QStringList SListMediaWait;
    /// The desktop or media file that is being shared.
    std::optional<Medium> share;

    /// Puts a camera at its place: pinned cameras first, then the others as they arrive, a second camera
    /// behind its first. A camera that is already listed stays where it is.
    void addCamera(Medium camera, PinnedUsers pinned);
    void addWaiting(Medium medium);
    void close(Medium medium);
    void removeUser(int userId);

    /// Whether that camera or share is open.
    bool offers(Medium video) const;
    bool hasCameraOf(int userId) const;
};
