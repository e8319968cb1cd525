// The optional log "MsgOutput.txt" in the data directory.
#pragma once

#include <QtGlobal>

/// Appends one line for the message, which is on disk when this returns. Callable from any thread.
void messageLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
