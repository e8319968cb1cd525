// The checks of the registration and password-reset windows. Each gives the first thing to tell the user, or
// nothing when the request can be sent.
#pragma once

#include <QString>

#include <optional>

/// A phone number, the code that was sent to it, and the password that its account is to have.
struct PhoneClaim {
    QString phone;
    QString code;
    QString password;
};

std::optional<QString> registrationError(const QString& name, const PhoneClaim& claim, bool agreed);
std::optional<QString> resetError(const PhoneClaim& claim);
std::optional<QString> resetPasswordLengthError(const QString& password);
