#include "wirekit/Link.h"
#include "RelayTest.h"
#include "support/RawPeer.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpSocket>

using namespace wirekit;

namespace {

class LinkTest : public RelayTest
{
protected:
    void SetUp() override
    {
        QSignalSpy opened(&link, &Link::opened);
        link.open(Endpoint{Lane::Chat, 1, room}.url({"127.0.0.1", port}));
        ASSERT_SOON(opened.size() == 1);
    }

    void TearDown() override
    {
        m_thaw.release();
        server.stop();
    }

    /// The relays keep their connections, but neither read nor answer any more.
    void freezeRelays()
    {
        server.backend().postToRelayThread([this] { m_thaw.acquire(); });
    }

    void firePulse()
    {
        QMetaObject::invokeMethod(link.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly), "timeout");
    }

    Link link{Lane::Chat, nullptr};
    QSignalSpy closed{&link, &Link::closed};

private:
    QSemaphore m_thaw;
};

} // namespace

TEST_F(LinkTest, StaysWhileThePeerAnswersAndEndsWhenItFallsSilent)
{
    QSignalSpy pongs(link.findChild<QWebSocket*>(), &QWebSocket::pong);
    for (int pulse = 1; pulse <= 10; ++pulse) {
        firePulse();
        ASSERT_SOON(pongs.size() >= pulse);
    }
    EXPECT_EQ(closed.size(), 0);

    freezeRelays();
    for (int pulse = 1; pulse <= 5; ++pulse)
        firePulse();
    settle();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(LinkTest, EndsRatherThanQueueWithoutLimitForAPeerThatDoesNotRead)
{
    freezeRelays();
    const Packet packet(1, {0}, QByteArray(maxPayloadSize(Lane::Chat), 'x'));
    for (int i = 0; i < 200; ++i)
        link.send(packet);
    settle();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(LinkTest, SmallPacketsAreNotHeldBackAtEitherEnd)
{
    const auto sendsAtOnce = [](const QObject& owner) {
        auto* tcp = owner.findChild<QTcpSocket*>();
        return tcp && tcp->socketOption(QAbstractSocket::LowDelayOption).toBool();
    };
    EXPECT_TRUE(sendsAtOnce(link));
    server.backend().runOnRelayThread([&] { EXPECT_TRUE(sendsAtOnce(relays())); });
}
