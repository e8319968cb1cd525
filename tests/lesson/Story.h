// The frame of a whole lesson: scenes played in turn, each by the people at their computers, and what recurs
// in them.
//
// TOVA_LESSON_PICTURES=<folder> keeps what everybody's screen showed at the end of each scene, or at a
// failure.
#pragma once

#include "lesson/Person.h"
#include "support/ServerTest.h"

#include <functional>
#include <vector>

inline const QString board = "BoardCanvas";

/// The tile in which `ownerName`'s camera is shown.
QString cameraTile(const QString& ownerName);

class Story : public ServerTest
{
protected:
    /// Everybody in the story, whether their client runs or not.
    virtual std::vector<Person*> cast() = 0;

    /// Plays the scene unless one before has failed fatally, and keeps the screens after it.
    void play(const char* scene, const std::function<void()>& steps);
    void TearDown() override;
    void keepScreens();
    /// Those whose client runs.
    std::vector<Person*> present();

    static void logsInByAccount(Person& person, const seed::User& user);
    void seesCamera(Person& viewer, const QString& ownerName);
    /// Lets `author` change the board, and sees the change reach every other board.
    void changesBoard(Person& author, const std::function<void()>& change);
    /// The teacher ends the class; everybody leaves the classroom, and then the client.
    void classStopsAndAllLeave(Person& teacher, const QString& courseName);

private:
    QString currentScene;
    int sceneCount = 0;
};

/// In a test of a story, plays its scene of that name.
#define PLAY(scene) play(#scene, [this] { scene(); })
