// Pieces that several forms of the homepage are made of.
#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QPushButton;

/// Makes a flat "×" or "－" of a title bar, which Enter never presses.
void styleTitleButton(QPushButton* button, int fontPixels, const QString& color);

/// Shows the picture stretched over the label, as sharp as the screen allows. A null one changes nothing.
void showStretched(QLabel* label, const QPixmap& picture);
