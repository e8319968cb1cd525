// The input fields that the account windows share: their look, what may be typed, and what counts as
// complete.
#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QObject;
class QRect;
class QValidator;
class QWidget;

namespace field {

inline constexpr int maxNameLength = 10;
inline constexpr int minNameLength = 2;
inline constexpr int phoneLength = 11;
inline constexpr int codeLength = 4;
inline constexpr int minPasswordLength = 6;
inline constexpr int maxPasswordLength = 20;

// Patterns of what may be typed.
inline const QString namePattern = "[.A-Za-z0-9一-龥]*";
inline const QString lettersAndDigits = "^[A-Za-z0-9]+$";
inline const QString digits = "^[0-9]+$";
inline const QString digitsAndDots = "[0-9\\.]+$";

QValidator* validator(const QString& pattern, QObject* owner);

/// A line edit that is only a text on a line. An empty `pattern` lets anything in.
QLineEdit* underlined(QWidget* parent, const QString& name, const QRect& geometry, const QString& placeholder,
                      int maxLength, const QString& pattern = {});
/// The masked field in which a new password is chosen.
QLineEdit* newPassword(QWidget* parent, const QRect& geometry);

QString checkBoxStyle(const QString& textColor);

void setTabOrder(std::initializer_list<QWidget*> widgets);

/// What to tell the user about a phone number that no code can be sent to.
std::optional<QString> phoneError(const QString& phone);

} // namespace field
