// The development server seen from outside, by an HTTP client that is not the product's.
#include "devserver/DevServer.h"
#include "devserver/seed/Seed.h"
#include "support/Wait.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <httplib.h>

#include <future>

using namespace devserver;

namespace {

// Starts a fresh server for each test and talks to it over plain HTTP. call() signs and sends a
// course request, json() turns the answer into an object, and msg() takes out the message, which
// is empty when the call succeeded.
class DevServerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    httplib::Client client() const
    {
        // Each request gets its own client, so a call from a second thread shares no connection.
        // The long read timeout leaves room for a call the server holds back.
        httplib::Client client("http://" + server.host().toStdString());
        client.set_read_timeout(60);
        return client;
    }

    /// Calls the course service. Empty when no JSON object came back.
    QJsonObject call(const QString& method, QJsonObject params, const QString& word = build::signingWordRms)
    {
        QString source;
        // QJsonObject iterates in key order, which fixes the order of the signed text:
        // {"uiId":"3","ciId":"7"} gives "ciId=7&uiId=3&key=" and the word. Values must be strings,
        // because toString() is empty for a number. The sign is added after the hashing and so is
        // not part of it.
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            source += it.key() + '=' + it.value().toString() + '&';
        source += "key=" + word;
        params["sign"] =
            QString(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());

        // Percent encoding keeps a value such as "中 +&" whole; a bare & would end the field and a
        // bare + would be read as a space.
        const QByteArray form = "service=course&method=" + method.toUtf8() +
                                "&params=" + QJsonDocument(params).toJson().toPercentEncoding();
        return json(
            client().Post("/rms/sys/execute", form.toStdString(), "application/x-www-form-urlencoded"));
    }

    static QJsonObject json(const httplib::Result& result)
    {
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()
                      : QJsonObject();
    }

    // The fallback differs from the empty message of a success, so a missing answer cannot pass
    // for one.
    static QString msg(const QJsonObject& reply) { return reply["msg"].toString("no reply"); }

    QJsonArray coursesOf(const seed::User& user)
    {
        // Asks for up to 100 rows so that the courses fit on one page. A failed call ends as an
        // empty array, because looking up a missing value gives undefined.
        const QJsonObject params = {
            {"uiId", QString::number(user.uiId)}, {"page", "1"}, {"rows", "100"}, {"cjuType", "1,3,4,6"}};
        return call("queryMyCourseList", params).value("body")["rows"].toArray();
    }

    DevServer server;
};

TEST_F(DevServerTest, RefusesACallSignedWithAnotherServicesWord)
{
    EXPECT_EQ(msg(call("getCiNumber", {{"a", "中 +&"}})), "");
    EXPECT_EQ(msg(call("getCiNumber", {{"a", "中 +&"}}, build::signingWordAas)), "签名校验失败");
    EXPECT_EQ(msg(call("noSuchMethod", {})), "接口不存在");
}

TEST_F(DevServerTest, SeedsCoursesInEveryStateWithPictures)
{
    QSet<int> states;
    for (const QJsonValue& course : coursesOf(seed::teacher))
        states.insert(course["courseDoitStatus"].toInt());
    EXPECT_EQ(states, QSet<int>({1, 2, 3, 4}));

    std::vector<std::string> paths;
    for (const seed::Course& course : seed::courses)
        paths.push_back(course.ciCoverImg);
    for (const seed::User& user : seed::users)
        paths.push_back(user.headimg);
    for (const std::string& path : paths) {
        const auto picture = client().Get("/uds/upload" + path);
        // The bytes have to decode as a picture, since an error page would also have a body.
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(picture->body)).isNull()) << path;
    }
}

TEST_F(DevServerTest, KeepsAPassCodeFromStudentsAndAsksThemForIt)
{
    // The whole reply is searched as text, so a pass code is found under whatever key it might
    // stand.
    const QByteArray listed = QJsonDocument(coursesOf(seed::student1)).toJson();
    EXPECT_FALSE(listed.contains(seed::lockedCourse.ciPassword));
    EXPECT_FALSE(listed.contains(seed::lockedCourse.tiPassword));

    QJsonObject params = {{"ciId", QString::number(seed::lockedCourse.ciId)},
                          {"uiId", QString::number(seed::student1.uiId)},
                          {"ciPassword", "0000"}};
    // The same wrong code gets two answers: checkPwd calls it wrong, while joinClass asks for the
    // student's code. With the right one both messages are empty.
    EXPECT_EQ(msg(call("checkPwd", params)), "口令错误");
    EXPECT_EQ(msg(call("joinClass", params)), "请输入学生口令");
    params["ciPassword"] = seed::lockedCourse.ciPassword;
    EXPECT_EQ(msg(call("checkPwd", params)), "");
    EXPECT_EQ(msg(call("joinClass", params)), "");
}

TEST_F(DevServerTest, KeepsItsStateFromOneRunToTheNext)
{
    const QTemporaryDir folder;
    // Port 0 lets the system choose a free port. The server from SetUp is started again here, now
    // with a folder to keep its state in.
    ASSERT_TRUE(server.start({0, folder.path()}));
    const int seeded = coursesOf(seed::teacher).size();
    // The quote and the SQL after it have to come back unchanged as a plain name.
    const QString name = "'); DROP TABLE courses; --";
    call("saveOrUpdate",
         {{"tiId", QString::number(seed::teacher.uiId)}, {"ciName", name}, {"ciNumber", "Z1"}});

    // A new start on the same folder stands for the next run. The added course is expected first
    // in the list.
    ASSERT_TRUE(server.start({0, folder.path()}));
    const QJsonArray courses = coursesOf(seed::teacher);
    EXPECT_EQ(courses.size(), seeded + 1);
    EXPECT_EQ(courses.at(0)["ciName"].toString(), name);
}

TEST_F(DevServerTest, ServesAnUploadWholeAndFromAnOffsetButNothingOutsideItsStore)
{
    // The text "end" begins exactly at byte 200000, so a range from there must return those three
    // characters and nothing else.
    const std::string bytes = std::string(200'000, 'x') + "end";
    // The sent name has a parent step and capital letters in its ending. The reply must give a
    // path under /image/ with the ending in lower case.
    const QJsonObject reply = json(client().Post("/uds/upload", {{"imgfile", bytes, "../课件.MP4", ""}}));
    const QString path = reply["filename"].toString();
    ASSERT_TRUE(path.startsWith("/image/") && path.endsWith(".mp4"));

    const std::string url = "/uds/upload" + path.toStdString();
    EXPECT_TRUE(client().Get(url)->body == bytes);
    EXPECT_EQ(client().Get(url, {{"Range", "bytes=200000-"}})->body, "end");
    EXPECT_EQ(client().Get("/uds/upload/image/../state.db")->status, 404);
}

TEST_F(DevServerTest, SpoilsAndHoldsCallsOnRequest)
{
    // The server's controls take service and method joined by a dot, while call() takes the method
    // alone.
    const QString name = "course.getCiNumber";
    server.fail(name);
    EXPECT_TRUE(call("getCiNumber", {}).isEmpty());
    server.refuse(name, "忙");
    EXPECT_EQ(msg(call("getCiNumber", {})), "忙");
    server.restore(name);

    server.stallNext(name);
    // The launch policy matters: a deferred call would not start before get(), and the loop below
    // would wait forever.
    auto held = std::async(std::launch::async, [this] { return call("getCiNumber", {}); });
    // The failed and the refused call count as well, so the held one is the third. Waiting for it
    // makes sure that it, and not the next call, takes the stall.
    while (server.count(name) < 3)
        std::this_thread::yield();
    EXPECT_EQ(msg(call("getCiNumber", {{"mark", "overtakes"}})), "");
    // The sign that call() adds is not among the recorded parameters.
    EXPECT_EQ(server.lastParams(name), QJsonObject({{"mark", "overtakes"}}));
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The release has to come before get(), which would otherwise block on the held call.
    server.release(name);
    EXPECT_EQ(msg(held.get()), "");
}

TEST_F(DevServerTest, DoesNotShareItsPort)
{
    DevServer second;
    // The host reads "address:port", so section 1 is the port already taken.
    EXPECT_FALSE(second.start({server.host().section(':', 1).toInt(), {}}));
}

} // namespace
