// The form of a teacher's or student's pass code.
#pragma once

#include <QRegularExpression>

/// Exactly four ASCII digits.
inline bool isWellFormedPassCode(const QString& text)
{
    return QRegularExpression(R"(\A[0-9]{4}\z)").match(text).hasMatch();
}
