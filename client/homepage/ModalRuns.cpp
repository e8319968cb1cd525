/*
 * Runs modal windows whose starter may be deleted while their event loop is still spinning. Each
 * run blocks its caller and reports by return value how it ended, so the caller can decide what it
 * may still touch. A flag shared by the classroom functions tells whether a classroom is open.
 */
#include "homepage/ModalRuns.h"

#include "classroom/ClassroomDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "homepage/HomepageDialog.h"
#include "platform/Memory.h"

#include <QDebug>
#include <QScopedValueRollback>

namespace {

bool classroomRuns = false;

} // namespace

std::optional<int> runDialogOf(QObject* owner, QDialog& dialog)
{
    // Becomes null if the owner dies during exec(). That alone gives nullopt; a dialog rejected
    // under a living owner still returns its code.
    const QPointer<QObject> guard(owner);
    QObject::connect(owner, &QObject::destroyed, &dialog, &QDialog::reject);
    const int result = dialog.exec();
    return guard ? std::optional(result) : std::nullopt;
}

ClassEnd runClassroom(const ClassroomInfo& info, QObject* opener, std::function<void()> onLoggedInElsewhere)
{
    // Puts the flag back on every way out, exceptions included.
    const QScopedValueRollback running(classroomRuns, true);
    // Declared outside the block because the lambda writes to it by reference and it is read after
    // the window is gone.
    ClassEnd end = ClassEnd::Left;
    {
        // Lives in its own block so that it is destroyed before the freed memory is returned.
        ClassroomDialog classroom(info);
        QObject::connect(session().homepage, &HomepageDialog::signal_SelfLogin, &classroom, [&] {
            end = ClassEnd::LoggedInElsewhere;
            classroom.slot_SelfLogin();
        });
        QObject::connect(&classroom, &ClassroomDialog::signal_SinglePointLogin_State, opener,
                         std::move(onLoggedInElsewhere));
        classroom.RestoreAndRaise();
        classroom.exec();
    }
    platform::returnFreedMemory(); // or it would count against the next class's memory ceiling
    qDebug() << "Class Over" << (end == ClassEnd::LoggedInElsewhere);
    return end;
}

bool isClassroomRunning()
{
    return classroomRuns;
}
