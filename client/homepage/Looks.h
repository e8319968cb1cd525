// Pieces that several forms of the homepage are made of.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;

/// Makes a flat "×" or "－" of a title bar, which Enter never presses.
void styleTitleButton(QPushButton* button, int fontPixels, const QString& color);

/// Gives the field dark text and a pale hint. (A colour in its style sheet would make the hint look typed.)
void setHint(QLineEdit* field, const QString& hint);

/// Shows the picture stretched over the label, as sharp as the screen allows. A null one changes nothing.
void showStretched(QLabel* label, const QPixmap& picture);
