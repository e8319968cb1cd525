// What sigwire and the class relay say to each other on the signalling lane. The numbers of each packet stand
// in braces; "pairs" is a run of {user, media}.
#pragma once

#include "wirekit/Packet.h"

namespace wirekit::classroom {

enum class Request : quint8 {
    SetDevices = 1, ///< {devices}
    OpenMedia,      ///< {user, media}
    CloseMedia,     ///< {user, media}
    Pull,           ///< {user, media}
    StopPull,       ///< {user, media}
    StartClass,     ///< {scene}
    StopClass,
    StartTag,
    StopTag, ///< {user}
    SendTo,  ///< {user} and the text
    SendAll, ///< the text
    GetGiver,
    SetScene, ///< {scene}
    GetScene,
    SetVideoMode, ///< pairs
    GetVideoMode,
    Logout,
};

enum class Event : quint8 {
    Entered = 1,     ///< {ticket, class state, scene}
    UserList,        ///< pairs
    MediaList,       ///< pairs
    UserEntered,     ///< {user, devices}
    UserLeft,        ///< {user}
    MediaOpened,     ///< {user, media}
    MediaClosed,     ///< {user, media}
    ClassStarted,    ///< {user, scene}
    StartClassAck,   ///< {code}
    ClassStopped,    ///< {user}
    StopClassAck,    ///< {code}
    TagStarted,      ///< {user}
    StartTagAck,     ///< {code}
    TagStopped,      ///< {user}
    StopTagAck,      ///< {code}
    TagHolder,       ///< {user}, 0 for nobody
    SentTo,          ///< {sender} and the text
    SentAll,         ///< {sender} and the text
    SendAllAck,      ///< {sender} and the text
    Giver,           ///< {code, user}
    SceneSet,        ///< {scene}
    SetSceneAck,     ///< {code}
    Scene,           ///< {scene}
    VideoModeSet,    ///< pairs
    SetVideoModeAck, ///< {code}
    VideoMode,       ///< pairs
    LogoutAck,
};

/// Whether the type is known and the packet has the numbers that go with it.
bool isRequest(const Packet& packet);
bool isEvent(const Packet& packet);

} // namespace wirekit::classroom
