#include "hub_media/hub_media.h"

hub_media* hub_media::create(unsigned, unsigned, const char*, unsigned short, video_format_t, bool,
                             const char*, unsigned short, record_callback, void*)
{
    return nullptr;
}
