// Running the classroom and the dialogs. While one runs, a login elsewhere or a reloaded course list may
// delete whoever started it.
#pragma once

#include <functional>
#include <optional>

class QDialog;
class QObject;
struct ClassroomInfo;

/// Runs the dialog, which closes with its owner. Nothing is returned when the owner is gone: touch nothing.
std::optional<int> runDialogOf(QObject* owner, QDialog& dialog);

enum class ClassEnd { Left, LoggedInElsewhere };

/// Runs the classroom window until it closes, which it also does when the homepage reports a login elsewhere.
/// `onLoggedInElsewhere` is called at that moment if `opener` still exists.
ClassEnd runClassroom(const ClassroomInfo& info, QObject* opener, std::function<void()> onLoggedInElsewhere);
bool isClassroomRunning();
