// A real homepage on the development server.
#pragma once

#include "foundation/session/SessionGlobals.h"
#include "homepage/HomepageDialog.h"
#include "homepage/courses/CourseListWidgetItem.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

class HomepageTest : public ServerTest
{
protected:
    ~HomepageTest() override;

    /// Logs the user in, shows his homepage and waits for the first page of his courses.
    void open(const seed::User& user);
    /// The same without showing it or waiting.
    void makeHomepage(const seed::User& user);
    /// Clears the toast, so that the next one can be told from it.
    static void dropToast();

    static HomepageDialog* home() { return session().homepage; }
    /// The cards on the screen, from the top.
    static QList<CourseListWidgetItem*> cards();
    static QStringList courseNames();
    /// Null when the course is not on the screen.
    static CourseListWidgetItem* cardOf(const seed::Course& course);

    static void search(const QString& text);
};
