// Takes pictures of the screen and hands pictures to the room's share stream. GUI thread only.
#pragma once

#include <QPixmap>

class Sigwire;

/// The given part of the desktop; null when there is no screen or it cannot be read.
QPixmap grabDesktop(const QRect& area);

/// Sends the picture as one frame of the share stream. A null picture sends nothing.
void pushShareFrame(Sigwire& signalling, const QPixmap& picture);
