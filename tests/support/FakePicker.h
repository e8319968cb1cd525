// While it lives, the file picker starts a shell script in place of pickhost. It cancels until told more.
#pragma once

#include "foundation/widgets/PickhostDialog.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class FakePicker
{
public:
    FakePicker()
    {
        PickhostDialog::setProgram(m_folder.filePath("pickhost"));
        cancels();
    }
    ~FakePicker() { PickhostDialog::setProgram({}); }

    void chooses(const QString& path) { runs("printf %s " + path.toUtf8().toBase64()); }
    void cancels() { runs("true"); }
    void staysOpen() { runs("exec sleep 600"); }

    void runs(const QByteArray& shellCommands)
    {
        QFile script(m_folder.filePath("pickhost"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.arguments\"\n");
        script.write(shellCommands + '\n');
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(m_folder.filePath("pickhost.arguments"));
    }

    /// Type, caption, folder and filter of the last run, decoded; empty before the script has started.
    QStringList arguments() const
    {
        QFile file(m_folder.filePath("pickhost.arguments"));
        QStringList arguments;
        for (file.open(QIODevice::ReadOnly); !file.atEnd();) {
            const QByteArray line = file.readLine().trimmed();
            arguments << QString::fromUtf8(arguments.isEmpty() ? line : QByteArray::fromBase64(line));
        }
        return arguments;
    }

private:
    QTemporaryDir m_folder;
};
