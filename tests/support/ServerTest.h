// The fixture of tests that talk to the service: each gets a freshly seeded development server of its own.
#pragma once

#include "devserver/DevServer.h"
#include "devserver/seed/Seed.h"
#include "support/Wait.h"

namespace seed = devserver::seed;

/// Fills `session()` as that user's login to the server would.
void signIn(devserver::DevServer& server, const seed::User& user);

class ServerTest : public testing::Test
{
protected:
    /// Starts the server and makes it the session's service and upload host. Nobody is logged in.
    ServerTest();
    ~ServerTest() override;

    void signIn(const seed::User& user) { ::signIn(server, user); }

    /// Runs the event loop until the server has received that many calls of a name such as
    /// "course.joinClass".
    [[nodiscard]] bool waitForCalls(const QString& name, int count = 1);
    /// Whether every request of the client has been answered, and so the answer been handled or dropped.
    static bool isAllAnswered();
    [[nodiscard]] static bool waitForAnswers() { return waitUntil(isAllAnswered); }

    devserver::DevServer server;
};
