#include "chatwire/chatwire.h"
#include "RelayTest.h"
#include "foundation/net/Service.h"
#include "support/CallLog.h"
#include "support/RawPeer.h"
#include "wirekit/ChatProtocol.h"

#include <QElapsedTimer>
#include <QJsonDocument>

using namespace wirekit;

namespace {

QJsonObject message(uint senderId, const QString& content, const QJsonValue& typeId = "0")
{
    return {{"sendUserId", QString::number(senderId)}, {"typeId", typeId}, {"content", content}};
}

/// Notes each message as "sender:content".
class Chatter final : public qv8msg::msg_observer, public CallLog
{
public:
    Chatter(quint16 port, uint userId, uint roomId)
        : userId(userId), connection(qv8msg::qv8msgs::create(this, userId, roomId, "127.0.0.1", port))
    {}

    void send(const QJsonObject& obj, const char* to = "*") { connection->send(compactJson(obj), to); }
    void say(const QString& content, const char* to = "*") { send(message(userId, content), to); }

    std::atomic<int> keepAlives{0};
    const uint userId;
    std::unique_ptr<qv8msg::qv8msgs> connection;

private:
    void recieved_msg(const char* text, unsigned, unsigned senderId) override
    {
        if (QByteArray(text) == "keepAlive")
            ++keepAlives;
        else
            add(QString("%1:").arg(senderId) + QJsonDocument::fromJson(text)["content"].toString());
    }
    void connect2msgs_state(int state) override { add(QString("state %1").arg(state)); }
    void disconnect_from_msgs() override { add("lost"); }
};

class Chatwire : public RelayTest
{
protected:
    std::unique_ptr<Chatter> join(uint userId, uint roomId = room)
    {
        auto chatter = std::make_unique<Chatter>(port, userId, roomId);
        chatter->expect("state 1");
        return chatter;
    }
};

} // namespace

TEST_F(Chatwire, DeliversToTheRoomOrToEveryConnectionOfOneUser)
{
    const auto ann = join(1), bob = join(2), bobAgain = join(2), cat = join(3), far = join(2, otherRoom);

    ann->say("私信", "2");
    ann->say("nobody", "two");
    ann->say("大家好");
    ann->expect("1:大家好");
    cat->expect("1:大家好");
    bob->expect("1:私信 | 1:大家好");
    bobAgain->expect("1:私信 | 1:大家好");
    far->say("end");
    far->expect("2:end");
}

TEST_F(Chatwire, ATextOutlivesTheWaitForTheConnectionAndTheConnectionItself)
{
    const auto listener = join(1);
    Chatter hasty(port, 2, room);
    hasty.say("early");
    hasty.expect("state 1 | 2:early");
    hasty.say("last words");
    hasty.connection.reset();
    listener->expect("2:early | 2:last words");
}

TEST_F(Chatwire, OnlyTheServiceSpeaksForOthersOrClosesARoom)
{
    const auto ann = join(1), bob = join(2);
    ann->send(message(2, "forged"));
    ann->connection->send("not json", "*");
    for (const QJsonValue& typeId : QJsonArray{"401", "411", "412", " +401", 411, "304"})
        ann->send(message(1, "command", typeId));
    ann->say("end");
    bob->expect("1:end");

    relays().sendAsService(room, message(0, "for ann"), 1);
    relays().sendAsService(room, message(0, "frozen", "401"));
    ann->expect("1:end | 0:for ann | 0:frozen");
    bob->expect("0:frozen");
}

TEST_F(Chatwire, TheHistoryKeepsWhatWasSaidToAWholeCourse)
{
    const auto ann = join(101), personal = join(101, 888);
    personal->say("not a course");
    personal->expect("101:not a course");
    ann->say("private", "101");
    ann->send(message(101, "quiz", "203"));
    QJsonObject voice = message(101, "'); --.kw", "20");
    voice["voiceSeconds"] = "7";
    voice["msgSendTime"] = "2020-01-02 03:04:05";
    ann->send(voice);
    ann->takeUntil("101:'); --.kw");

    const QJsonObject expected{{"ciId", int(room)}, {"uiId", 101},
                               {"ccrType", 20},     {"ccrContent", "'); --.kw"},
                               {"voiceSeconds", 7}, {"createTime", "2020-01-02 03:04:05"}};
    const QJsonArray rows = server.db().rows("SELECT " + expected.keys().join(',') + " FROM chat_records");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject(), expected);
}

TEST_F(Chatwire, KeepAliveTextsArrive)
{
    const auto ann = join(1);
    server.backend().runOnRelayThread([&] { relays().findChild<QTimer*>("keepAlive")->start(1); });
    EXPECT_SOON(ann->keepAlives > 0);
}

TEST_F(Chatwire, ReportsALossAndThenFailuresButNoneWithinASecond)
{
    QElapsedTimer age;
    age.start();
    const auto ann = join(1);
    server.stop();
    ann->expect("lost");
    EXPECT_GE(age.restart(), 1000);

    Chatter retry(port, 1, room);
    retry.expect("state 0");
    EXPECT_GE(age.elapsed(), 1000);

    EXPECT_EQ(qv8msg::qv8msgs::create(&retry, 1, room, "", port), nullptr);
    EXPECT_EQ(qv8msg::qv8msgs::create(&retry, 1, room, "127.0.0.1", 0), nullptr);
}

TEST_F(Chatwire, ABadFrameEndsThatConnectionOnEitherSide)
{
    const QByteArray badFrames[] = {
        "\x01",
        QByteArray("\x01\xff\xff", 3), // claims numbers that are not there
        Packet(99, {1}).encode(),
        Packet(chat::Type::Send).encode(),
        Packet(chat::Type::Send, {0}, QByteArray(1 << 20, 'x')).encode(),
        Packet(chat::Type::Deliver, {0}, QByteArray(1 << 20, 'x')).encode(),
    };
    const auto bystander = join(1);
    RawServer badServer;
    std::vector<std::unique_ptr<Chatter>> victims;
    for (const QByteArray& frame : badFrames) {
        RawClient badClient(port, {Lane::Chat, 2, room});
        badClient.sendBinaryMessage(frame);
        EXPECT_SOON(badClient.isClosed());

        victims.push_back(std::make_unique<Chatter>(badServer.serverPort(), 1, room));
        badServer.accept()->sendBinaryMessage(frame);
    }
    for (const auto& victim : victims)
        victim->expect("state 1 | lost");
    bystander->say("still here");
    bystander->expect("1:still here");
}

TEST_F(Chatwire, IsSilentOnceDeletedInTheMiddleOfTraffic)
{
    const auto talker = join(1);
    for (int round = 0; round < 10; ++round) {
        const auto listener = join(2);
        for (int i = 0; i < 300; ++i)
            talker->say("chatter");
        ASSERT_SOON(!listener->lines().isEmpty());
        listener->connection.reset();
        const int heard = listener->lines().size();

        talker->say("end");
        talker->takeUntil("1:end");
        EXPECT_EQ(listener->lines().size(), heard);
    }
}
