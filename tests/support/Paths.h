// Where a test finds the project's files and keeps its own.
#pragma once

#include <QString>

QString sourcePath(const QString& relative);
/// A program of the build, such as "tovaPcClient".
QString programPath(const QString& name);
/// A path in the test's private home folder.
QString homePath(const QString& relative);
/// Leaves the private home folder in place when the test program ends, so that what a failure left there can
/// be read afterwards. It is removed otherwise.
void keepHome();
bool isHomeKept();

/// The file's content; empty when it cannot be read.
QByteArray readFile(const QString& path);
