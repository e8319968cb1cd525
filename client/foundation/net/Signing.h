// How the parameters of a service call are signed and encoded.
#pragma once

#include <QString>

#include <string>

class QJsonObject;

/// "name=value&" for each parameter in key order, then "key=" and the word. Only texts count as values.
std::string signSource(const QJsonObject& params, const QString& word);

/// The value of the parameter "sign": the MD5 of signSource() in upper-case hexadecimal.
QString signature(const QJsonObject& params, const QString& word);

/// Percent-encodes every byte outside the unreserved set of RFC 3986.
std::string urlEncode(const std::string& bytes);
