// The fixture of the network libraries' tests: a development server, and the port of its relays.
#pragma once

#include "devserver/relays/RelayServer.h"
#include "support/ServerTest.h"

class RelayTest : public ServerTest
{
protected:
    static constexpr uint room = seed::openCourse.ciId;
    static constexpr uint otherRoom = seed::lockedCourse.ciId;

    devserver::RelayServer& relays() { return *server.backend().relay<devserver::RelayServer>(); }

    const quint16 port = relays().port();
};
