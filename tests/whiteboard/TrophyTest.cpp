/*
 * Plays the trophy animation twice, starting the second run from inside the first one's rejected
 * signal.
 */
#include "support/Ui.h"
#include "whiteboard/DialogTrophy.h"

#include <QMovie>

TEST(Trophy, EachAnimationEndsWithOneRejectionAndTheNextCanStartFromIt)
{
    DialogTrophy trophy;
    const auto* movie = trophy.findChild<QMovie*>();
    QList<int> lastFrames;
    QObject::connect(&trophy, &QDialog::rejected, [&] {
        lastFrames << movie->currentFrameNumber();
        if (lastFrames.size() == 1)
            trophy.PlayTrophy();
    });

    trophy.PlayTrophy();
    ASSERT_SOON(lastFrames.size() == 1);
    // Still visible because the handler restarted it; closing after emitting the signal would hide
    // the second run.
    EXPECT_TRUE(trophy.isVisible());
    ASSERT_SOON(lastFrames.size() == 2);
    EXPECT_FALSE(trophy.isVisible());
    EXPECT_GT(movie->frameCount(), 20);
    EXPECT_EQ(lastFrames, (QList{movie->frameCount() - 1, movie->frameCount() - 1}));
}
