#include "wirekit/ClassProtocol.h"

namespace wirekit::classroom {
namespace {

constexpr int maxVideoModeNumbers = 8;

bool isVideoMode(int count)
{
    return count % 2 == 0 && count <= maxVideoModeNumbers;
}

} // namespace

bool isRequest(const Packet& packet)
{
    const int count = packet.numbers.size();
    switch (Request(packet.type)) {
    case Request::StopClass:
    case Request::StartTag:
    case Request::SendAll:
    case Request::GetGiver:
    case Request::GetScene:
    case Request::GetVideoMode:
    case Request::Logout:
        return count == 0;
    case Request::SetDevices:
    case Request::StartClass:
    case Request::StopTag:
    case Request::SendTo:
    case Request::SetScene:
        return count == 1;
    case Request::OpenMedia:
    case Request::CloseMedia:
    case Request::Pull:
    case Request::StopPull:
        return count == 2;
    case Request::SetVideoMode:
        return isVideoMode(count);
    }
    return false;
}

bool isEvent(const Packet& packet)
{
    const int count = packet.numbers.size();
    switch (Event(packet.type)) {
    case Event::LogoutAck:
        return count == 0;
    case Event::UserLeft:
    case Event::StartClassAck:
    case Event::ClassStopped:
    case Event::StopClassAck:
    case Event::TagStarted:
    case Event::StartTagAck:
    case Event::TagStopped:
    case Event::StopTagAck:
    case Event::TagHolder:
    case Event::SentTo:
    case Event::SentAll:
    case Event::SendAllAck:
    case Event::SceneSet:
    case Event::SetSceneAck:
    case Event::Scene:
    case Event::SetVideoModeAck:
        return count == 1;
    case Event::UserEntered:
    case Event::MediaOpened:
    case Event::MediaClosed:
    case Event::ClassStarted:
    case Event::Giver:
        return count == 2;
    case Event::Entered:
        return count == 3;
    case Event::UserList:
    case Event::MediaList:
        return count % 2 == 0;
    case Event::VideoModeSet:
    case Event::VideoMode:
        return isVideoMode(count);
    }
    return false;
}

} // namespace wirekit::classroom
