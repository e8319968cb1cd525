// The client of the file server, which keeps files by room, uploader and name.
#pragma once

#include <cstdint>

namespace ferry {

enum Error : int {
    AlreadyStored = 1, ///< the server has this very file, so the upload was not needed
    ConnectionLost = 2,
    LocalFileFailed = 3,
    NotFound = 4,
    Refused = 5, ///< a name or size that the server does not take, or it could not keep the file
};

/// Hears from a transfer, on a thread of the library. The last call is `transfer_error` or
/// `transfer_complete`. It must outlive the transfer, and must not delete it from inside a call.
class observer
{
public:
    /// `done` reaches `total` only when the file is in its place.
    virtual void transfer_progress(int64_t done, int64_t total) = 0;
    virtual void transfer_error(int code) = 0;
    virtual void transfer_complete() = 0;

protected:
    ~observer() = default;
};

/// What a transfer is about. The texts are copied.
struct request {
    const char* host;
    unsigned short port;
    unsigned userId;
    unsigned roomId;
    const char* name;      ///< the file's name on the server, in UTF-8
    const char* localFile; ///< in UTF-8
};

/// A transfer starts when it is created and belongs to the caller. Creation gives null when the address
/// cannot be a server's.
class transfer
{
public:
    static transfer* create_upload(observer* observer, const request& request);
    /// The local file appears whole or not at all. Its folder must exist.
    static transfer* create_download(observer* observer, const request& request, unsigned uploaderId);

    /// Ends the transfer. Once this has returned the observer is not called again.
    virtual ~transfer() = default;
};

} // namespace ferry
