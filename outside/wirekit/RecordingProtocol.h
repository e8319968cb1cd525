// What hub_media and the recorder say to each other. A connection that ends before Finish discards its
// recording.
#pragma once

#include <QtGlobal>

namespace wirekit::recording {

enum class Type : quint8 {
    // To the recorder.
    Start = 1,
    Picture, ///< a JPEG file
    Finish,  ///< the notice

    // To the client.
    Ready,    ///< the recorder can record this room
    Finished, ///< the notice has arrived; the recording is stored whether or not the client stays
    Stored,
};

} // namespace wirekit::recording
