// Telling which of two versions is the newer.
#pragma once

#include <QString>

/// The greater of two dotted versions, compared part by part as numbers. With an equal prefix the longer one
/// wins; with equal values, `first`.
QString maxVersion(const QString& first, const QString& second);

/// Whether to offer `offered` to someone who has `installed`. An unreadable installed version takes any.
bool isUpdateWanted(const QString& installed, const QString& offered);

/// The version that an executable says it has; empty when it cannot be read.
QString fileVersionOf(const QString& path);
