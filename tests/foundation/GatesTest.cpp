/*
 * Checks the gates that outside data passes: paths to be joined to a folder, picture bytes to be
 * decoded, and texts used as addresses, tool tips or log lines. The functions need no session or
 * server. A refused path tests as false and a refused picture is null, so callers can tell a
 * refusal from the result.
 */
#include "foundation/gates/SafePath.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/gates/SafeText.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextDocument>

namespace {

// Width and height differ, so a test would notice if they were swapped.
QByteArray encoded(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace

TEST(PathGate, KeepsEveryPathInsideItsFolder)
{
    // A leading slash does not make the path absolute, and exactly one slash joins folder and
    // path. Two dots inside a name are no parent step, and "console" merely begins like a device
    // name.
    EXPECT_EQ(safePath("/data/images", "/image/头像 1.png"), "/data/images/image/头像 1.png");
    EXPECT_EQ(safePath("/data/", "a..b.png"), "/data/a..b.png");
    EXPECT_EQ(safePath("/data/", "console.png"), "/data/console.png");

    // Backslashes count as separators, and a colon is refused for drives and streams alike.
    // Windows reserves device names even with an ending and drops trailing dots and blanks, so
    // "com1.png", "x." and ".. " are refused too. QChar(0) is needed because a literal would end
    // at the zero.
    const QString refused[] = {"",
                               "/",
                               "..",
                               "../x",
                               "/a/../../x",
                               "a/./b",
                               "..\\x",
                               "C:/x",
                               "C:x",
                               "a.png:stream",
                               "NUL",
                               "com1.png",
                               "a/.. /x",
                               "x.",
                               "a\nb",
                               QString("a") + QChar(0) + "b",
                               QString(300, 'a')};
    for (const QString& path : refused)
        EXPECT_FALSE(safePath("/data/", path)) << path;
    EXPECT_FALSE(isSafeFileName("a/b.png"));
}

TEST(PictureGate, DecodesOnlyTheFourFormatsAndNothingHuge)
{
    for (const char* format : {"png", "jpeg", "bmp"})
        EXPECT_EQ(decodePicture(encoded(format)).size(), QSize(4, 3)) << format;
    // Twenty bytes keep the PNG signature but cut its header short, so recognising the format is
    // not enough.
    for (const QByteArray& bytes : {encoded("ppm"), encoded("xpm"), encoded("png").left(20), QByteArray()})
        EXPECT_TRUE(decodePicture(bytes).isNull());

    // 81 million pixels of one colour pack into a small file, so the limit has to look at the
    // dimensions and not at the number of bytes.
    QImage huge(9000, 9000, QImage::Format_Mono);
    huge.fill(0);
    QBuffer smallFile;
    ASSERT_TRUE(huge.save(&smallFile, "png"));
    EXPECT_TRUE(decodePicture(smallFile.data()).isNull());
}

TEST(TextGate, FetchesOnlyHttp)
{
    for (const char* url : {"http://127.0.0.1:8780/a", "HTTPS://school.example/a.mp4"})
        EXPECT_TRUE(isHttpUrl(url)) << url;
    for (const char* url :
         {"file:///etc/passwd", "ftp://host/a", "qrc:/res/a.png", "/etc/passwd", "http:///a", ""})
        EXPECT_FALSE(isHttpUrl(url)) << url;
}

TEST(TextGate, AToolTipShowsMarkupAsText)
{
    const QString name = "<img src='x'> & <b>课程</b>";
    QTextDocument shown;
    // Reading the text back from the rendered HTML must give the name unchanged, tags and
    // ampersand included.
    shown.setHtml(plainToolTip(name));
    EXPECT_EQ(shown.toPlainText(), name);
}

TEST(TextGate, TheLogLeavesSecretsOutAtAnyDepth)
{
    // The values s1 to s6 lie at the top, in an object and in an array row. Only the course name
    // may remain.
    const QJsonObject row{{"ciPassword", "s1"}, {"ciName", "数学"}, {"url", "rtmp://host/s2"}};
    const QJsonObject body{
        {"userPwd", "s3"}, {"ticketId", "s4"}, {"rtmp_server", "s5"}, {"rows", QJsonArray{row}}};
    EXPECT_EQ(forLog({{"sign", "s6"}, {"body", body}}), R"({"body":{"rows":[{"ciName":"数学"}]}})");
}
