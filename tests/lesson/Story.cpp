/*
 * Runs a story's scenes in order and keeps evidence of them. A fatal failure turns the later
 * scenes into no-ops, and the teardown then prints each person's output. Who is asked for screens,
 * or has to see a change, is worked out afresh from the running clients, so the answer shifts as
 * people start and leave.
 */
#include "lesson/Story.h"

#include <QDir>
#include <QTime>

#include <iostream>

QString cameraTile(const QString& ownerName)
{
    return with("WidgetMedia", ownerName) + " LPixmapVideo";
}

void Story::play(const char* scene, const std::function<void()>& steps)
{
    if (HasFatalFailure())
        return;
    // Stays set after the scene, so that pictures taken at teardown carry the name of the last one
    // played.
    currentScene = scene;
    std::cout << QTime::currentTime().toString() << ' ' << scene << std::endl;
    steps();
    keepScreens();
}

void Story::TearDown()
{
    if (!HasFailure())
        return;
    for (const Person* person : cast()) {
        std::cout << "--- " << person->name() << "'s terminal, and the end of the log:\n"
                  << person->terminalOutput() << person->log().right(3000) << std::endl;
    }
    keepScreens();
}

void Story::keepScreens()
{
    const QString folder = qEnvironmentVariable("TOVA_LESSON_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Counts only calls that keep pictures; one call's screens share a number, as in
    // 03-theyChat-student.png.
    const QString number = QString::number(++sceneCount).rightJustified(2, '0');
    for (Person* person : present())
        person->screen().save(QString("%1/%2-%3-%4.png").arg(folder, number, currentScene, person->name()));
}

std::vector<Person*> Story::present()
{
    std::vector<Person*> people;
    for (Person* person : cast()) {
        if (person->runsClient())
            people.push_back(person);
    }
    return people;
}

void Story::logsInByAccount(Person& person, const seed::User& user)
{
    person.fillsIn("CBoxUser", user.username);
    person.presses("Tab");
    person.types("LEditPassword", seed::password);
    person.presses("Return");
}

void Story::seesCamera(Person& viewer, const QString& ownerName)
{
    viewer.seesIn(cameraTile(ownerName), "a live camera", movingPicture());
}

void Story::changesBoard(Person& author, const std::function<void()>& change)
{
    // Must be taken before the change, or there is nothing to tell the new board from.
    const QImage before = author.looksAt(board);
    change();
    for (Person* viewer : present()) {
        // The author's board is read again at each check, so a viewer is compared with its current
        // state, pixel for pixel.
        viewer->seesIn(board, "the change of " + author.name(),
                       [&](const QImage& seen) { return seen != before && seen == author.looksAt(board); });
    }
}

void Story::classStopsAndAllLeave(Person& teacher, const QString& courseName)
{
    teacher.clicks("PButtonStartStop");
    teacher.confirms("是否结束上课?");
    // Listed once, while all clients still run, because present() drops those that have ended.
    const std::vector<Person*> people = present();
    for (Person* person : people)
        person->sees("SWPageNone");

    for (Person* person : people) {
        person->clicks("WidgetTopUnder PButtonClose");
        person->confirms("是否退出教室?");
    }
    teacher.sees(with("CourseListWidgetItem", courseName));
    for (Person* person : people) {
        if (person != &teacher)
            person->sees("LoginDialog");
    }
    // The last chance for pictures: once the clients end below, the call after the scene finds
    // nobody present.
    keepScreens();

    teacher.clicks("WidgetRightTop PButtonClose");
    teacher.confirms("是否退出？");
    teacher.seesClientEnd();
    for (Person* student : people) {
        if (student != &teacher) {
            student->clicks("LoginDialog PButtonClose");
            student->seesClientEnd();
        }
    }
}
