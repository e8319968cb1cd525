// The rules of the classroom that need no window: clock, ping, senders and the pacing of requests.

#include "classroom/participants/RequestPacer.h"
#include "classroom/session/ClassClock.h"
#include "classroom/session/ClassroomMessage.h"
#include "classroom/session/NetworkProbe.h"
#include "support/Wait.h"

#include <QElapsedTimer>
#include <QTextCodec>

namespace {

TEST(ClassClock, ShowsTheTimeSinceTheStart)
{
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
    ClassClock clock;
    EXPECT_FALSE(clock.isRunning());
    // A clock that was not started gives this fixed text, and being told the same text stops a
    // running clock.
    EXPECT_EQ(clock.startText(), "2000-01-01 00:00:00");

    clock.start(start);
    // 3661 seconds are one hour, one minute and one second. Hours do not wrap at 24, and a moment
    // before the start shows as zero.
    EXPECT_EQ(clock.elapsedText(start.addSecs(3661)), "01:01:01");
    EXPECT_EQ(clock.elapsedText(start.addSecs(100 * 3600)), "100:00:00");
    EXPECT_EQ(clock.elapsedText(start.addSecs(-5)), "00:00:00");

    clock.setStartText("2000-01-01 00:00:00");
    EXPECT_FALSE(clock.isRunning());

    // What a peer says cannot set the clock back or make it go wrong.
    for (const char* told : {"2099-01-01 00:00:00", "yesterday", ""}) {
        // A start in the future would give a negative time, and the other two texts are no dates;
        // each must read as zero.
        clock.setStartText(told);
        EXPECT_EQ(clock.elapsedText(start), "00:00:00") << told;
    }
}

TEST(ClassClock, BeatsOnTheSixthTickAndThenOnEveryFifth)
{
    ClassClock clock;
    QList<int> beats;
    // Sixteen ticks cover the first beat at 6 and two further gaps of five.
    for (int tick = 1; tick <= 16; ++tick) {
        if (clock.tickIsHeartbeat())
            beats << tick;
    }
    EXPECT_EQ(beats, QList<int>({6, 11, 16}));
}

TEST(NetworkProbe, RatesWhatThePingProgramPrints)
{
    const platform::PingProgram chinese{"ping", {}, "GBK", {"时间", "time"}};
    // The cases sit on the limits: 25 ms is still the best rating and 26 the second, 75 is the
    // second and 76.3 the third, 225 the third and 226 the worst. A timeout rates worst, and so
    // does the summary line, whose "time 0ms" is not the delay of a reply.
    const std::pair<const char*, const char*> cases[] = {
        {"来自 10.0.0.1 的回复: 字节=32 时间<1ms TTL=64", "优"},
        {"来自 10.0.0.1 的回复: 字节=32 时间=25ms TTL=64", "优"},
        {"来自 10.0.0.1 的回复: 字节=32 时间=26ms TTL=64", "良"},
        {"Reply from 10.0.0.1: bytes=32 time=75ms TTL=64", "良"},
        {"64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=76.3 ms", "中"},
        {"时间=225ms", "中"},
        {"时间=226ms", "差"},
        {"请求超时。", "差"},
        {"1 packets transmitted, 0 received, 100% packet loss, time 0ms", "差"},
    };
    for (const auto& [output, rating] : cases) {
        // Encoded as this ping program would print it, so the rating also depends on decoding the
        // output correctly.
        const QByteArray bytes = QTextCodec::codecForName("GBK")->fromUnicode(QString(output));
        EXPECT_EQ(qualityName(qualityOfDelay(pingDelay(bytes, chinese))), rating) << output;
    }
}

TEST(NetworkProbe, PingsOnlyAHostAndDoesNotWaitForIt)
{
    for (const char* host : {"mcu-1.example.com", "192.168.0.7", "::1"})
        EXPECT_TRUE(isHostOrAddress(host)) << host;
    // The host becomes an argument of the ping program, so nothing that could be read as an option
    // or as a second argument may pass.
    for (const char* other : {"", "-f", "/t", "host -t", "host\n"})
        EXPECT_FALSE(isHostOrAddress(other)) << other;

    for (const QString host : {"127.0.0.1", "-V"}) {
        NetworkProbe probe(host, nullptr);
        int answers = 0;
        QObject::connect(&probe, &NetworkProbe::measured, [&] { ++answers; });
        // Returns without waiting for the ping, whose result comes later as a signal. For "-V" the
        // answer must already be there on return.
        probe.slot_GetNetDelayLoss();
        if (host == "-V") {
            EXPECT_EQ(answers, 1) << "no program is started for an option";
        }
        EXPECT_SOON(answers == 1);
    }
}

// The default sender 7 matches the id that the checks below pass in. The sender is a JSON value so
// that a number can be given as well as text.
QJsonObject message(int typeId, const QJsonValue& from = "7", const QString& content = "1")
{
    return {{"typeId", QString::number(typeId)}, {"sendUserId", from}, {"content", content}};
}

TEST(SenderCheck, AdmitsEachKindOnlyFromThoseWhoMaySendIt)
{
    struct Case {
        QJsonObject message;
        bool fromStudent, fromHolder, fromTeacher;
    };
    // The columns are a plain student, a student who holds the right, and the teacher. A message
    // naming sender 8 is refused for all three, since it comes from 7; one naming no sender at all
    // is still admitted from the teacher.
    const Case cases[] = {
        {message(30), true, true, true},           {message(311), true, true, true},
        {message(71), true, true, true},           {message(108), true, true, true},
        {message(100), false, true, true},         {message(1111), false, true, true},
        {message(305), false, true, true},         {message(305, "7", "0"), false, true, true},
        {message(107), false, false, true},        {message(204), false, false, true},
        {{{"typeId", "312"}}, false, false, true}, {message(30, "8"), false, false, false},
        {message(30, 8), false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.message));
        // A fresh one for each case, so that nothing remembered from an earlier message can
        // influence the result.
        SenderCheck check;
        EXPECT_EQ(check.admit(each.message, {7, false, false}), each.fromStudent);
        EXPECT_EQ(check.admit(each.message, {7, false, true}), each.fromHolder);
        EXPECT_EQ(check.admit(each.message, {7, true, false}), each.fromTeacher);
    }
}

TEST(SenderCheck, LetsAFormerHolderSwitchTheLaserOffOnce)
{
    SenderCheck check;
    // Losing the right leaves one message open to user 7, switching the laser off. Trying to
    // switch it on is refused and does not use this up, but the first "0" does.
    check.noteRightLost(7);
    EXPECT_FALSE(check.admit(message(305, "7", "1"), {7}));
    EXPECT_TRUE(check.admit(message(305, "7", "0"), {7}));
    EXPECT_FALSE(check.admit(message(305, "7", "0"), {7}));
}

class Pacer : public testing::Test
{
protected:
    Pacer()
    {
        // Writes each request down as it falls due, "+" for open and "-" for close, so that the
        // order can be compared as text.
        QObject::connect(&pacer, &RequestPacer::due, [this](const MediaRequest& request) {
            sent << (request.action == MediaRequest::Open ? "+" : "-") +
                        QString::number(request.medium.userId);
        });
    }

    void open(int userId) { pacer.request({MediaRequest::Open, {userId, MediaType::Microphone}}); }
    void close(int userId) { pacer.request({MediaRequest::Close, {userId, MediaType::Microphone}}); }

    RequestPacer pacer;
    QStringList sent;
};

TEST_F(Pacer, SendsTheFirstAtOnceAndTheRestInOrderWithPauses)
{
    QElapsedTimer elapsed;
    elapsed.start();
    open(1);
    open(2);
    close(3);
    // The same wish is already waiting, so it is not added a second time.
    open(2);
    // The first request goes out within the call itself; the others wait for their pauses.
    EXPECT_EQ(sent, QStringList{"+1"});

    open(4);
    ASSERT_SOON(sent.contains("+4"));
    EXPECT_EQ(sent.join(' '), "+1 +2 -3 +4");
    // Four requests have three pauses between them. The 10 ms allow for timers that fire slightly
    // early.
    EXPECT_GE(elapsed.elapsed(), 3 * RequestPacer::pauseMs - 10);
}

TEST_F(Pacer, EndsWithTheLastWishAndKnowsItBeforehand)
{
    // This one goes out at once and the rest wait. The first open for 2 is overtaken by the close
    // and never sent, so 2 gets "-2 +2" and ends open as last wished.
    open(1);
    open(2);
    close(2);
    open(2);
    close(9);
    // Starting from 8 and 9, the waiting close removes 9, and the opens for 1 and 2 are added at
    // the end, although 1 has already been sent.
    EXPECT_EQ(pacer.microphonesAfterwards({8, 9}), QList<int>({8, 1, 2}));
    ASSERT_SOON(sent.contains("-9"));
    EXPECT_EQ(sent.join(' '), "+1 -2 +2 -9");
}

} // namespace
