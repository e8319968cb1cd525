#pragma once

#include <QMetaType>

/// What a chat envelope is: the number in its "typeId". The classroom's signalling messages have a table of
/// their own; equal numbers in the two are unrelated.
enum class ChatType {
    None = -1, ///< Never on the wire: a row or a content widget that holds no message.
    Text = 0,
    Picture = 10,
    Voice = 20,
    StoredOnly = 50,
    RoomCommand60 = 60,
    ChatBan = 61,
    ServiceText = 100,
    ClassNotice = 110,
    PersonalNotice120 = 120,
    Recall = 202,
    QuizQuestion = 203,
    QuizAnswer = 205,
    QuizStop = 206,
    TeacherDelete = 207,
    OtherClassroomAnswers = 304,
    RoomFrozen = 401,
    RoomCommand402 = 402,
    RoomCommand403 = 403,
    CloudDiskChanged = 404,
    RoomClosed = 411,
    RoomClosed412 = 412, ///< On the wire only: listeners are told RoomClosed.
    PersonalNotice567 = 567,
    PersonalNotice678 = 678,
    PersonalNotice789 = 789,
    PersonalNotice790 = 790,
    Unknown = 999, ///< Any other number; also marks a stored record as removed.
};
Q_DECLARE_METATYPE(ChatType)

/// Room ids with a fixed meaning. Every other room is the course with that id.
namespace ChatRoom {
constexpr uint Spirit = 666;
constexpr uint Personal = 888;
} // namespace ChatRoom
