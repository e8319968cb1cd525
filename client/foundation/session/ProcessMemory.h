// How much memory the client uses; the classroom drops video frames above a ceiling.
#pragma once

/// The private committed memory of this process in bytes, 0 when it cannot be read. Any thread may ask.
unsigned processPagefileUsage();
