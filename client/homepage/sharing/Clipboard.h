// Copying for the user. A toast on the homepage says whether the clipboard really took it: another program
// may be holding it.
#pragma once

class QImage;
class QString;

void copyAndTell(const QString& text);
void copyAndTell(const QImage& picture);
