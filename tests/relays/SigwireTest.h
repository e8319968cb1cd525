// The fixture of the signalling tests: a room with a teacher and two students in it.
#pragma once

#include "RelayTest.h"
#include "support/RawPeer.h"
#include "support/RoomProbe.h"

class SigwireTest : public RelayTest
{
protected:
    SigwireTest() { forgetAll(); }

    /// Enters and waits until that is done, leaving what was heard in the probe.
    std::unique_ptr<RoomProbe> enter(uint userId, uint roomId = room)
    {
        auto probe = std::make_unique<RoomProbe>(port, userId, roomId);
        EXPECT_SOON(probe->lines().contains("connect2mcu_state 1"));
        return probe;
    }

    /// The teacher's requests are through once he has his own answer, so he goes first.
    void forgetAll()
    {
        for (RoomProbe* probe : {&teacher, &ann, &bob})
            probe->takeAll();
    }

    void startClass(int scene)
    {
        teacher->start_class(scene);
        teacher->start_tag();
        forgetAll();
    }

    const std::unique_ptr<RoomProbe> probes[3] = {enter(1), enter(2), enter(3)};
    RoomProbe& teacher = *probes[0];
    RoomProbe& ann = *probes[1];
    RoomProbe& bob = *probes[2];
};
