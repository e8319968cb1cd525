#include "foundation/session/MessageLog.h"

#include "foundation/session/Files.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

void messageLogHandler(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString line =
        QString("Message:%1  File:%2  Line:%3  Function:%4  DateTime:%5\r\n")
            .arg(message, QString(context.file), QString::number(context.line), QString(context.function),
                 QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss ddd"));

    static QBasicMutex mutex;
    const QMutexLocker lock(&mutex);
    QFile file(dataDirectory() + "MsgOutput.txt");
    if (file.open(QIODevice::ReadWrite | QIODevice::Append))
        file.write(line.toLocal8Bit());
}
