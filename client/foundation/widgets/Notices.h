// Telling and asking the user, through the shared toast and message box.
//
// The box runs a nested event loop, in which a login elsewhere may delete the caller: after showNotice(),
// showMessage() or askQuestion(), touch nothing without a QPointer.
#pragma once

#include <QString>

class QPoint;
class QWidget;

/// A toast for two seconds, centred on a point of the screen or on a window. Returns at once.
void showToast(const QString& text, const QPoint& center);
void showToast(const QString& text, const QWidget* window);

/// A box without buttons that closes by itself; with 0 milliseconds only the user closes it.
void showNotice(const QString& text, int autoCloseMs = 2000);

/// As showNotice(), but not modal: returns at once.
void postNotice(const QString& text, int autoCloseMs = 2000);

/// A box with a single button.
void showMessage(const QString& text, const QString& okText = "确定");

/// True only when the user confirmed this very question, and not one that took its place meanwhile.
bool askQuestion(const QString& text, const QString& okText = "确定", const QString& cancelText = "取消");
