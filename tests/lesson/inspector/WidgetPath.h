// Finding a shown widget by a path such as "DialogUserList WidgetUser[陈一诺] PButtonHandUp:checked".
//
// Each step is an object name or a class name, anywhere below the step before it. "[text]" asks that the text
// can be read in the widget, ":checked" that it is a checked button.
#pragma once

#include <QString>

class QWidget;

namespace inspector {

/// Null when no shown widget fits.
QWidget* findWidget(const QString& path);

/// What can be read on the widget and on its shown children, a line each.
QString readableText(const QWidget* widget);

} // namespace inspector
