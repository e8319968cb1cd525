#pragma once

// The messages that participants send each other through the signalling library (docs/classroom.md):
// JSON objects whose values are all texts.

#include <QJsonObject>
#include <QSet>

/// The receiver that means the whole room.
constexpr char everybody[] = "*";

/// The "typeId"s of the classroom's own messages. The board's are in `board::MessageType`.
enum class MessageType {
    HandUp = 30,
    SpeakingRightGranted = 107,
    Reward = 204,
    ClassStateRequest = 311,
    ClassState = 312,
    Entered = 408,
    DeviceTestStarted = 1201,
    DeviceTestEnded = 1202,
};

/// A message in the own user's name.
QJsonObject classroomMessage(MessageType type, QJsonObject fields = {});

/// The decimal text under `key` as a number; 0 when it is anything else.
int messageNumber(const QJsonObject& message, const char* key);
MessageType messageType(const QJsonObject& message);

/// Decides whether a message may be believed, from who the signalling library says has sent it.
class SenderCheck
{
public:
    struct Sender {
        int id;
        /// Gives the class, or is a teacher of the course.
        bool isTeacher = false;
        bool holdsSpeakingRight = false;
    };

    /// Lets that user send one more message to the board: the one that switches the laser off.
    void noteRightLost(int userId) { m_mayEndLaser.insert(userId); }

    bool admit(const QJsonObject& message, const Sender& sender);

private:
    QSet<int> m_mayEndLaser;
};
