#pragma once

#include "chat/ChatType.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>

/// One stored chat message. Lists of records are ordered newest first.
struct ChatMsgRecord {
    QDateTime sendTime;
    int sendUserId = 0;
    ChatType msgType = ChatType::Unknown;
    bool readState = false;
    QJsonObject msg; ///< The whole envelope.
};

using ChatMsgRecords = QList<ChatMsgRecord>;
