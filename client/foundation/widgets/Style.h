// The looks that windows share, as pieces of style sheets, and the pictures of the ":/res/" tree.
#pragma once

#include <QString>

class QPixmap;

namespace style {

// Declarations: they can be joined with +, and set as they are or wrapped in a rule.

QString font(int pixels, const QString& family = "黑体");
/// A font and a colour.
QString text(int pixels, const QString& color, const QString& family = "黑体");
/// A borderless area of one colour.
QString fill(const QString& color, int radius = 0);
/// A picture stretched over the whole widget.
QString picture(const QString& path);
/// A title bar of one colour with rounded top corners.
QString titleBar(const QString& color, int radius);

// Rules: they can be joined with each other, but not with bare declarations.

/// `selector{declarations}`. With "#name" as selector the widget's children keep their own look.
QString rule(const QString& selector, const QString& declarations);
/// A button that is a picture. A state without a picture of its own shows the normal one.
QString pictureButton(const QString& normal, const QString& hover = {}, const QString& checked = {},
                      const QString& disabled = {});
/// A question mark that lights up while it is checked.
QString helpButton();
/// A button of one colour with white text, a little lighter under the pointer and grey when disabled.
QString filledButton(const QString& color, int fontPixels, int radius = 4);
/// A filledButton() in the accent colour.
QString primaryButton(int fontPixels, int radius = 4);
/// The arrow and the rows of a combo box whose view is a QListView.
QString dropDown(int rowHeight);
/// A button that is only its text, which takes `hoverColor`, if given, under the pointer.
QString textButton(int fontPixels, const QString& color, const QString& hoverColor = {});
/// Slim scroll bars without arrows.
QString slimScrollBars(const QString& handleColor = "#c8ccd2");

} // namespace style

/// A picture of the ":/res/" tree at the size it is meant to be shown at. (The files are twice as large.)
QPixmap artwork(const QString& path);
