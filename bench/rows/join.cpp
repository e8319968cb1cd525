// What one more participant costs the GUI thread of a teacher who has the list open.
#include "bench/Bench.h"
#include "devserver/calls/Members.h"
#include "tests/classroom/ClassroomTest.h"

#include <QEventLoop>

namespace {

class JoinBench : public ClassroomTest
{
protected:
    /// From the announcement to the complete row, laid out and painted. The wait for the service is not
    /// counted.
    double addParticipantMs()
    {
        const int userId = 1000 + window->userList().rows().size();
        server.db().run("INSERT INTO users (uiId, nickName) VALUES (?, ?)",
                        {userId, QString("学生%1").arg(userId)});
        devserver::enrol(server.db(), roomId, userId);

        QEventLoop loop;
        QObject::connect(&window->userList(), &DialogUserList::signal_GetUserInfoComplete, &loop,
                         &QEventLoop::quit);
        return threadCpuMs([&] {
            emit window->signal_user_enter_room(userId, MediaType::Camera1 | MediaType::Microphone);
            loop.exec();
            settle();
        });
    }

    double typicalMsAt(int participants)
    {
        constexpr int samples = 11;
        while (window->userList().rows().size() < participants - samples / 2)
            addParticipantMs();
        std::vector<double> times(samples);
        std::generate(times.begin(), times.end(), [this] { return addParticipantMs(); });
        return median(times);
    }
};

} // namespace

TEST_F(JoinBench, join)
{
    giveClass();
    window->userList().show();
    const double small = typicalMsAt(30);
    const double large = typicalMsAt(300);
    reportRow({"one more of 300", large}, {"of 30", small}, "ms", 3);
}
