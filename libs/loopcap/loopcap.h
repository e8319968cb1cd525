// Captures the sound that the default output device is playing.
#pragma once

#if !defined(_WIN32)
#define LOOPCAP_API __attribute__((visibility("default")))
#elif defined(loopcap_EXPORTS)
#define LOOPCAP_API __declspec(dllexport)
#else
#define LOOPCAP_API
#endif

/// Gets one packet of interleaved 16-bit PCM, valid during the call, on the capture's own thread.
/// It must return promptly, and must not close its own handle.
using loopcap_callback = void (*)(void* user, const short* pcm, int frames, int channels, int sample_rate);

/// Never null. A capture that cannot start, or fails later, simply gives no callbacks; it is closed as usual.
LOOPCAP_API void* loopcap_open(loopcap_callback callback, void* user, int unused);

/// Returns when the last callback has. A null handle is ignored.
LOOPCAP_API void loopcap_close(void* handle);
