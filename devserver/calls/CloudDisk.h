// The users' cloud disks and the organisations' libraries, in the table `resources`.
#pragma once

#include <QString>

namespace devserver {

class Backend;

/// Files something that already lies on the upload host at `uploadPath` at the top of the user's cloud disk.
/// `type` is the service's "nfrType". Returns its id, or 0 when there is no such upload.
int addResource(Backend& backend, int uiId, const QString& name, int type, const QString& uploadPath);

} // namespace devserver
