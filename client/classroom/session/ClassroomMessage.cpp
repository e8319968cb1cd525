/*
 * Builds the room's JSON messages and judges incoming ones. classroomMessage() stamps the type and
 * the own user's id as decimal texts, and messageNumber() reads such texts back.
 * SenderCheck::admit() then weighs a message against the sender's identity, role and speaking
 * right.
 */
#include "classroom/session/ClassroomMessage.h"

#include "foundation/session/SessionGlobals.h"
#include "whiteboard/BoardProtocol.h"

#include <QVariant>

namespace {

bool namesSomeoneElse(const QJsonObject& message, int senderId)
{
    // A message without "sendUserId" passes here; one that names another id is refused even from a
    // teacher.
    const QJsonValue named = message["sendUserId"];
    return !named.isUndefined() && named.toVariant().toString() != QString::number(senderId);
}

bool needsTeacher(MessageType type)
{
    return type == MessageType::SpeakingRightGranted || type == MessageType::Reward ||
           type == MessageType::ClassState;
}

} // namespace

QJsonObject classroomMessage(MessageType type, QJsonObject fields)
{
    fields["typeId"] = QString::number(int(type));
    fields["sendUserId"] = QString::number(session().uiId);
    return fields;
}

int messageNumber(const QJsonObject& message, const char* key)
{
    return message[key].toString().toInt();
}

MessageType messageType(const QJsonObject& message)
{
    return MessageType(messageNumber(message, "typeId"));
}

bool SenderCheck::admit(const QJsonObject& message, const Sender& sender)
{
    if (namesSomeoneElse(message, sender.id))
        return false;
    if (sender.isTeacher)
        return true;

    const MessageType type = messageType(message);
    if (needsTeacher(type))
        return false;
    if (!board::isBoardMessage(int(type)) || sender.holdsSpeakingRight)
        return true;
    if (board::needsSpeakingRight(message))
        return false;
    // remove() both tests and uses up the mark left by noteRightLost(), so a second laser message
    // from that user is refused.
    return board::typeOf(message) != board::MessageType::Laser || m_mayEndLaser.remove(sender.id);
}
