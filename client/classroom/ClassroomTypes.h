#pragma once

// The words that all concerns of the classroom share.

#include <QString>

#include <optional>

/// What fills the middle of the window. The numbers are those of the signalling protocol.
enum class Scene {
    Tutoring = 1, ///< The board.
    Teaching = 2, ///< The big videos.
};

/// The scene that a peer means by `number`, if it means one.
constexpr std::optional<Scene> sceneFromNumber(int number)
{
    if (number == int(Scene::Tutoring) || number == int(Scene::Teaching))
        return Scene(number);
    return std::nullopt;
}

/// The state of a participant's cameras, or of the microphone.
enum class DeviceState { Closed = 0, Open = 1, Unusable = 2 };

/// A participant's part in the course, the "cjuType" of the membership record.
namespace CjuType {
constexpr int Unknown = 2; ///< Until the record has arrived.
constexpr int Teacher = 3;
} // namespace CjuType

/// Stands where a user id is expected and there is no such user.
constexpr int nobody = -1;

/// A number of trophies as rows and tiles show it: "x3", and "x999+" at most.
QString trophyCountText(int count);

/// Whether somebody gives a class in the open room.
bool isClassRunning();
/// Whether the own user gives the running class.
bool givesClass();
/// Whether the own user holds the speaking right, and so may draw.
bool holdsSpeakingRight();
