/*
 * Puts a signed-in user's homepage and login dialog into the shared session, where the tests reach
 * them through static helpers, and takes both down again afterwards. The helpers read the screen
 * afresh on each call: names come from the visible cards, and a course is found by its position
 * among those names. Nothing is kept between calls, so the list may change in between.
 */
#include "HomepageTest.h"

#include "account/LoginDialog.h"
#include "chat/ChatClient.h"
#include "foundation/widgets/ToastDialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

HomepageTest::~HomepageTest()
{
    delete home();
    delete session().loginDialog;
    ChatClient::ClearSession();
    dropToast();
}

void HomepageTest::makeHomepage(const seed::User& user)
{
    signIn(user);
    session().loginDialog = new LoginDialog(nullptr, true);
    session().homepage = new HomepageDialog;
    // Both dialogs must exist by now, since the signal of one is tied to a slot of the other.
    QObject::connect(session().loginDialog, &LoginDialog::signal_SelfLogin, home(),
                     &HomepageDialog::slot_SelfLogin);
}

void HomepageTest::open(const seed::User& user)
{
    makeHomepage(user);
    home()->show();
    ASSERT_SOON(!cards().isEmpty());
}

void HomepageTest::dropToast()
{
    Singleton<ToastDialog>::instance().hide();
}

QList<CourseListWidgetItem*> HomepageTest::cards()
{
    const auto* list = child<QListWidget>(home(), "listCourse");
    QList<CourseListWidgetItem*> result;
    for (int row = 0; row < list->count(); ++row) {
        // Cards of a homepage that was not shown are not visible either, so the list stays empty
        // after makeHomepage alone. Every row needs a widget, as it is used unchecked.
        if (QWidget* card = list->itemWidget(list->item(row)); card->isVisible())
            result.append(qobject_cast<CourseListWidgetItem*>(card));
    }
    return result;
}

QStringList HomepageTest::courseNames()
{
    QStringList names;
    for (const CourseListWidgetItem* card : cards())
        names.append(textOf(card, "btnCourseName"));
    return names;
}

CourseListWidgetItem* HomepageTest::cardOf(const seed::Course& course)
{
    // A missing name gives index -1, for which value() returns null; of two equal names the first
    // wins.
    return cards().value(courseNames().indexOf(course.ciName));
}

void HomepageTest::search(const QString& text)
{
    auto* field = child<QLineEdit>(home(), "LEditFind");
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}
