#include "BuildSettings.h"
#include "foundation/net/Service.h"
#include "foundation/net/Signing.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/Files.h"
#include "support/Paths.h"
#include "support/ServerTest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>

namespace {

/// Starts one request and lists the forms it answers in until it has deleted itself.
struct Answers {
    explicit Answers(const std::function<void(NAManager*)>& start)
    {
        const QPointer<NAManager> request = new NAManager;
        QObject::connect(request, NAManager::jsonReply, [this](const QJsonObject& object, void* data) {
            forms << "json";
            json = object;
            userData = data;
        });
        QObject::connect(request, NAManager::pictureReply, [this](const QPixmap& picture) {
            forms << (picture.isNull() ? "null picture" : "picture");
        });
        QObject::connect(request, NAManager::bytesReply, [this](const QByteArray& received) {
            forms << "bytes";
            bytes = received;
        });
        QObject::connect(request, NAManager::fileReply, [this] { forms << "file"; });
        start(request);
        EXPECT_TRUE(forms.isEmpty()) << "answered inside the starting call";
        EXPECT_SOON(request.isNull());
    }

    QStringList forms;
    QJsonObject json;
    QByteArray bytes;
    void* userData = nullptr;
};

Answers download(const QString& url, const QString& filePath = {})
{
    return Answers(
        [&](NAManager* request) { request->request(url, {}, NAManager::Download, nullptr, filePath); });
}

Answers listKeywords(const QJsonObject& params = {})
{
    return Answers([&](NAManager* request) {
        request->request(serviceUrl(Service::Aas), serviceBody(Service::Aas, "keywords", "queryList", params),
                         NAManager::FormPost);
    });
}

/// The digest of `text` as the coreutils program works it out, in upper case.
QString md5sum(const QByteArray& text)
{
    QProcess program;
    program.start("md5sum", QStringList());
    program.write(text);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished()) << "md5sum did not run";
    return QString::fromLatin1(program.readAllStandardOutput().left(32)).toUpper();
}

using Request = ServerTest;
using SensitiveWords = ServerTest;

} // namespace

TEST(Signing, MatchesADigestWorkedOutWithMd5sum)
{
    const QJsonObject params{{"b", "x y"}, {"a", "中"}, {"Z", "1"}, {"n", 7}};
    EXPECT_EQ(signSource(params, "word"), "Z=1&a=中&b=x y&n=&key=word");
    EXPECT_EQ(signature(params, "word"), md5sum("Z=1&a=中&b=x y&n=&key=word"));

    // As a call sends it: a number goes as its text, and counts as one.
    const QString body = serviceBody(Service::Rms, "course", "joinClass", {{"uiId", 101}, {"ciId", "7"}});
    ASSERT_TRUE(body.startsWith("service=course&method=joinClass&params={"));
    const QJsonObject sent = QJsonDocument::fromJson(body.section("params=", 1).toUtf8()).object();
    EXPECT_EQ(sent["sign"].toString(), md5sum(QByteArray("ciId=7&uiId=101&key=") + build::signingWordRms));
    EXPECT_EQ(urlEncode("{\"a\":\"中 +~-._\"}"), "%7B%22a%22%3A%22%E4%B8%AD%20%2B~-._%22%7D");
}

TEST_F(Request, AwkwardParametersArriveSignedAndUnchanged)
{
    const Answers answers = listKeywords({{"name", "a&b=c+d %2 {中}"}, {"id", 2000000001}});
    EXPECT_EQ(replyError(answers.json), std::nullopt);
    EXPECT_EQ(server.lastParams("keywords.queryList"),
              QJsonObject({{"name", "a&b=c+d %2 {中}"}, {"id", "2000000001"}}));
}

TEST_F(Request, EveryFailureIsOneEmptyObject)
{
    const auto expectEmptyAnswer = [](const char* why) {
        const Answers answers = listKeywords();
        EXPECT_EQ(answers.forms, QStringList{"json"}) << why;
        EXPECT_EQ(replyError(answers.json), "网络异常，请求失败") << why;
    };
    for (const char* bytes : {"", "[]", "{\"msg\":", "<html>"}) {
        server.answerBytes("keywords.queryList", bytes);
        expectEmptyAnswer(bytes);
    }
    server.fail("keywords.queryList");
    expectEmptyAnswer("status 500");
    server.stop();
    expectEmptyAnswer("no server");
}

TEST_F(Request, AnUploadComesBackByteForByte)
{
    const QString local = homePath("图片.png");
    ASSERT_TRUE(savePicture(QImage(":/res/personal_profile/default.png"), local));
    int marker = 0;
    const Answers upload([&](NAManager* request) {
        request->UploadPng(uploadUrl(), "头像\";name=\"other\r\nX: y.png", local, &marker);
    });
    EXPECT_EQ(upload.userData, &marker);
    EXPECT_EQ(server.lastParams("upload")["filename"].toString(), "头像%22;name=%22other%0D%0AX: y.png");

    const QString url = uploadUrl() + upload.json["filename"].toString();
    const Answers inMemory = download(url);
    EXPECT_EQ(inMemory.forms, QStringList({"picture", "bytes"}));
    EXPECT_EQ(inMemory.bytes, readFile(local));
    EXPECT_EQ(download(url, homePath("copy.png")).forms, QStringList{"file"});
    EXPECT_EQ(readFile(homePath("copy.png")), readFile(local));
}

TEST_F(Request, AnUnreadableUploadFailsWithoutBeingSent)
{
    const Answers answers(
        [](NAManager* request) { request->UploadPng(uploadUrl(), homePath("missing"), nullptr); });
    EXPECT_EQ(answers.forms, QStringList{"json"});
    EXPECT_TRUE(answers.json.isEmpty());
    EXPECT_EQ(server.count("upload"), 0);
}

TEST_F(Request, AFailedDownloadIsANullPictureAndLeavesNoFile)
{
    const QString folder = homePath("downloads/");
    ASSERT_TRUE(QDir().mkpath(folder) && saveFile(homePath("secret"), "secret"));
    const std::pair<QString, QString> cases[] = {
        {uploadUrl() + "/image/missing.png", ""},
        {uploadUrl() + "/image/missing.png", folder + "a.png"},
        {uploadUrl() + seed::teacher.headimg, folder + "no folder/a.png"},
        {"file://" + homePath("secret"), folder + "a.png"},
    };
    for (const auto& [url, path] : cases)
        EXPECT_EQ(download(url, path).forms, QStringList{"null picture"}) << url << " to " << path;
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(SensitiveWords, AreFetchedAndSurviveAFailedReply)
{
    DataCenter* store = DataCenter::instance();
    store->getKeywordsInfo();
    ASSERT_SOON(!store->isTextAllowed("xbadwordx"));

    store->slot_getKeywordsInfo_reply_finished({});
    store->slot_getKeywordsInfo_reply_finished({{"msg", "出错"}});
    EXPECT_EQ(store->maskSensitiveWords("不要赌博 badword BADWORD"), "不要** ******* BADWORD");

    const QJsonArray rows{QJsonObject{{"skContent", "abc"}}, QJsonObject{}};
    store->slot_getKeywordsInfo_reply_finished({{"body", QJsonObject{{"rows", rows}}}});
    EXPECT_TRUE(store->isTextAllowed("badword")) << "replaced, and the empty word is ignored";
    EXPECT_FALSE(store->isTextAllowed("xabcx"));
}

TEST(DataCenter, KeepsTheFirstRecordOfACourse)
{
    DataCenter* store = DataCenter::instance();
    store->addCourse(7, "数学", "/a.png", 101, "林");
    store->addCourse(7, "语文", "/b.png", 102, "陈");
    EXPECT_EQ(store->courseName(7), "数学");
    EXPECT_EQ(store->courseInfo(8), nullptr);
    EXPECT_EQ(store->memberType(7, 101), 3);
}
