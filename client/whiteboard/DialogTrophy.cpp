/*
 * Shows a GIF in a translucent frameless window that does not take the focus, and plays a sound
 * with it. The end of the movie rejects, and so hides, the dialog.
 */
#include "whiteboard/DialogTrophy.h"

#include "foundation/audio/AudioOutput.h"

#include <QHideEvent>
#include <QLabel>
#include <QMovie>

namespace {
constexpr QSize animationSize(400, 400);
}

DialogTrophy::DialogTrophy(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_movie(new QMovie(":/res/ClassroomDialog/trophy_dm.gif", {}, this))
{
    setObjectName("DialogTrophy");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(animationSize);

    auto* label = new QLabel(this);
    label->setObjectName("LabelTrophy");
    label->setGeometry(rect());
    label->setScaledContents(true);
    label->setMovie(m_movie);

    // Through the event loop: whoever hears of the end may restart the movie, which must have stopped by
    // then.
    connect(m_movie, &QMovie::finished, this, &QDialog::reject, Qt::QueuedConnection);
}

void DialogTrophy::PlayTrophy()
{
    // start() does nothing on a running movie, so stop() is what takes a replay back to the first
    // frame.
    m_movie->stop();
    m_movie->start();
    playSoundFile("trophy_music.wav");
    show();
}

void DialogTrophy::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, such as minimizing, and lets the movie run
    // on; a hide by the program stops it.
    if (!event->spontaneous())
        m_movie->stop();
}
