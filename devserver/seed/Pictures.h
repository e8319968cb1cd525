// The covers and head pictures of the seed data. They are drawn from their SVGs when first asked for, which
// keeps the server's start quick.
#pragma once

#include <QString>

namespace devserver::seed {

/// The PNG for a path such as "/image/cover-maths.png"; empty when it is not one of the seed's.
QByteArray renderPicture(const QString& path);

} // namespace devserver::seed
