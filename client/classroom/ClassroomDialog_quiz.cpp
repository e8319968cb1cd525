// Quizzes.

#include "classroom/ClassroomDialog.h"

void ClassroomDialog::setUpQuiz() {}
