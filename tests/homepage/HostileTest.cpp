// A service whose answers are spoilt, while a teacher goes about the homepage: nothing crashes or hangs, no
// file lands outside the data directory, and once the service is sound again the homepage works as before.
#include "HomepageTest.h"

#include "support/Spoiler.h"

#include <QAbstractButton>
#include <mutex>

namespace {

constexpr int rounds = 150;

class HostileService : public HomepageTest
{
protected:
    static void pressIfThere(const QString& name);
};

/// Clicks the named button of the homepage, or the first card's, when it can be clicked now.
void HostileService::pressIfThere(const QString& name)
{
    QWidget* parent = home();
    if (name.startsWith("card ")) {
        if (cards().isEmpty())
            return;
        parent = cards().first();
    }
    auto* button = parent->findChild<QAbstractButton*>(name.section(' ', -1));
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

TEST_F(HostileService, SpoiltAnswersLeaveTheHomepageUsable)
{
    const unsigned seed = hostileSeed();
    std::cout << "seed " << seed << " (TOVA_HOSTILE_SEED repeats it)\n";
    Spoiler spoiler(seed);
    std::mutex spoilerInUse;

    open(seed::teacher);
    const QStringList before = filesOutsideData();
    ModalCloser closer;
    QStringList spoilt;
    server.garble([&](const QString& name, const QByteArray& answer) {
        const std::lock_guard lock(spoilerInUse);
        spoilt << name;
        return spoiler.spoilAnswer(answer);
    });

    const QStringList actions{
        "PButtonCourse",      "pushButton_2page",           "PButtonCloud",
        "pushButtonHead",     "PButtonCreateCourse",        "card pushButtonDuplicateCode",
        "card btnCourseName", "card pushButtonShareCourse", "search"};
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        const QString action = spoiler.pick(actions);
        if (action == "search")
            search(spoiler.oddValue().toString().left(40));
        else
            pressIfThere(action);
        ASSERT_TRUE(waitForAnswers()) << action.toStdString(); // no hang
        ASSERT_TRUE(home() && home()->isVisible());
    }
    EXPECT_GT(spoilt.size(), rounds / 4); // the run did spoil answers

    server.garble({});
    pressIfThere("PButtonCourse");
    EXPECT_SOON(cardOf(seed::openCourse));
    EXPECT_EQ(filesOutsideData(), before);
    EXPECT_EQ(canariesFound(), QStringList());
    std::cout << "dialogs closed on the way: " << closer.closed.join(' ').toStdString() << '\n';
}

} // namespace
