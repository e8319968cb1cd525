#include "foundation/widgets/FilePicker.h"

#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/PickhostDialog.h"

#include <QFileInfo>
#include <QPointer>

namespace {

QString runPicker(QObject* owner, const QString& type, const QString& caption, const QString& dir,
                  const QString& filter)
{
    // No parent: the picker lives on this stack, and the owner may be deleted while it runs.
    PickhostDialog picker(type, caption, dir, filter);
    QObject::connect(owner, &QObject::destroyed, &picker, &PickhostDialog::slot_SelfLogin);
    if (owner->metaObject()->indexOfSignal("signal_SelfLogin()") >= 0)
        QObject::connect(owner, SIGNAL(signal_SelfLogin()), &picker, SLOT(slot_SelfLogin()));

    const QPointer<QObject> ownerAlive(owner);
    picker.exec();
    return ownerAlive ? picker.m_Content : QString();
}

} // namespace

QString pickFileToOpen(QObject* owner, const QString& caption, const QString& filter)
{
    const QString path = runPicker(owner, PickhostDialog::openFile, caption, session().lastPickDir, filter);
    if (!path.isEmpty())
        session().lastPickDir = QFileInfo(path).path();
    return path;
}

QString pickPictureToOpen(QObject* owner, const QString& caption)
{
    return pickFileToOpen(owner, caption, "图片(*.png *.jpg *.jpeg)");
}

bool isOversizedPicture(const QString& path)
{
    constexpr qint64 maxBytes = 10 * 1024 * 1024;
    return QFileInfo(path).size() > maxBytes;
}

QString pickFileToSave(QObject* owner, const QString& caption, const QString& proposedName,
                       const QString& filter)
{
    return runPicker(owner, PickhostDialog::saveFile, caption, proposedName, filter);
}
