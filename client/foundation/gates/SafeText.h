// The gates for texts that come from outside: addresses to fetch, tool tips and log lines.
#pragma once

#include <QString>

class QJsonObject;

/// Whether `url` is an http or https address with a host: the only kind that is fetched or played.
bool isHttpUrl(const QString& url);

/// A tool tip that shows `text` as it stands. (Qt takes a tool tip that looks like HTML for HTML.)
QString plainToolTip(const QString& text);

/// `obj` as compact JSON for the log, without passwords, pass codes, tickets, signatures and stream
/// addresses.
QString forLog(const QJsonObject& obj);
