/*
 * Drives the user information page through its child widgets against a test server, then compares
 * toasts, session fields and the stored user. Except for the test that builds a page alone, a test
 * starts with open(), which signs in, shows a homepage and reaches the page by a click on the head
 * button. The picture, name and password tests break a server call first, restore it and save
 * again on the same page, so success is checked on a page that has already been through a failure.
 */
#include "AccountTest.h"

#include "account/userInformationWidget.h"
#include "devserver/calls/Users.h"
#include "foundation/session/Files.h"
#include "foundation/widgets/widgetImageCut.h"
#include "support/FakePicker.h"
#include "support/Paths.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class Profile : public AccountTest
{
protected:
    // The page pointer is null until this has run, so it comes before the helpers and clicks that
    // use the page.
    void open(const seed::User& user)
    {
        signIn(user);
        session().homepage = new HomepageDialog;
        session().homepage->show();
        click(session().homepage, "pushButtonHead");
        page = shown<userInformationWidget>();
    }

    /// A red picture, padded to `fileSize` when that is given.
    void choosePicture(qint64 fileSize = 0)
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = homePath("图片/head.png");
        savePicture(picture, path);
        // The padding follows the encoded picture, so the file still begins with a valid image
        // while its size is exactly the one asked for. A size below that of the saved file would
        // cut the picture instead.
        if (fileSize > 0)
            QFile::resize(path, fileSize);
        // The answer has to be in place before the click that asks for a file.
        picker.chooses(path);
        click(page, "pushButtonFile");
    }

    // Read anew from the server's database at each call, so it shows what arrived there and not
    // what the client believes.
    QJsonObject storedUser() { return devserver::findUser(server.db(), session().uiId); }

    FakePicker picker;
    userInformationWidget* page = nullptr;
};

} // namespace

TEST_F(Profile, ANewHeadPictureIsUploadedStoredAndCached)
{
    open(seed::teacher);
    click(page, "PButtonOk");
    EXPECT_EQ(toastText(), "设置图像为空，请先上传");

    choosePicture();
    // Saving takes two calls, the upload and then user.saveOrUpdate, and they are broken in that
    // order. The picture is chosen once: the later clicks on OK must still find it after a
    // failure.
    server.fail("upload");
    click(page, "PButtonOk");
    ASSERT_SOON(toastText() == "上传文件失败");
    server.restore("upload");
    server.refuse("user.saveOrUpdate", "稍后再试");
    click(page, "PButtonOk");
    ASSERT_SOON(toastText() == "稍后再试");
    // The upload has succeeded by now, but the user record was refused, so the session must keep
    // the former picture.
    EXPECT_EQ(session().headImg, seed::teacher.headimg);

    server.restore("user.saveOrUpdate");
    // With the image directory gone, the file read further down can only come from the save that
    // follows.
    removeDirRecursively(dataDirectory() + "images");
    // Created after the two failed attempts, so the count of 1 belongs to the successful save
    // alone.
    const QSignalSpy announced(page, &userInformationWidget::signal_update_head_image);
    click(page, "PButtonOk");
    ASSERT_SOON(toastText() == "修改成功");
    EXPECT_NE(session().headImg, seed::teacher.headimg);
    EXPECT_EQ(storedUser()["headimg"], session().headImg);
    EXPECT_EQ(QImage(dataDirectory() + "images" + session().headImg).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(QDir(dataDirectory() + "images/upload_tmp").isEmpty());
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(Profile, APictureMayHaveTenMegabytes)
{
    open(seed::teacher);
    const auto* view = child<widgetImageCut>(page, "widgetFile");
    // One byte above 10 * 1024 * 1024 = 10485760. The refused size goes first, because an accepted
    // picture would already have made hasImage() true.
    choosePicture(10485761);
    EXPECT_EQ(toastText(), "图片大小超过10M");
    EXPECT_FALSE(view->hasImage());
    choosePicture(10485760);
    EXPECT_TRUE(view->hasImage());
}

TEST_F(Profile, AHeadPictureThatCannotBeFetchedIsNotCached)
{
    signIn(seed::teacher);
    // Changed after the sign-in and before the page is built, so the page starts out by asking for
    // a picture that cannot be had.
    session().headImg = "/image/missing.png";
    userInformationWidget alone;
    const QSignalSpy loaded(&alone, &userInformationWidget::signal_update_head_image);
    // The signal is expected although the fetch fails. It marks the end of loading, so the label
    // and the cache are not checked too early.
    ASSERT_SOON(loaded.count() == 1);
    EXPECT_FALSE(child(&alone, "labelPhoto")->property("pixmap").value<QPixmap>().isNull());
    EXPECT_FALSE(QFile::exists(dataDirectory() + "images/image/missing.png"));
}

TEST_F(Profile, TheNameIsStoredAsItWasSent)
{
    open(seed::teacher);
    const auto submit = [&](const QString& name) {
        fill(page, "lineEditUsername", name);
        click(page, "pushButtonSetUserName");
    };
    click(page, "pushButtonModifyUserName");
    submit("");
    EXPECT_EQ(toastText(), "请输入姓名");
    submit("林");
    EXPECT_EQ(toastText(), "用户名不能小于2位");

    server.fail("user.saveOrUpdate");
    submit("林老师");
    ASSERT_SOON(toastText() == "网络异常，请求失败");
    // The failure puts the old name back into the field, which is why the next attempt types the
    // new one again.
    EXPECT_EQ(textOf(page, "lineEditUsername"), seed::teacher.nickName);

    server.restore("user.saveOrUpdate");
    submit("林老师");
    // Typed after the click and before the wait for the reply: session, field and database must
    // all hold the name that was submitted, not this later text.
    fill(page, "lineEditUsername", "改了又改");
    ASSERT_SOON(child(page, "pushButtonModifyUserName")->isVisible());
    EXPECT_EQ(session().nickName, "林老师");
    EXPECT_EQ(textOf(page, "lineEditUsername"), "林老师");
    EXPECT_EQ(storedUser()["nickName"], "林老师");
}

TEST_F(Profile, ThePasswordIsStoredAsItWasSent)
{
    open(seed::teacher);
    // Works only while the password is being edited, so a click on pushButtonModifyPassword
    // precedes the first call.
    const auto submit = [&](const QString& password) {
        fill(page, "lineEditPassword", password);
        click(page, "pushButtonSetPassword");
    };
    click(page, "pushButtonModifyPassword");
    EXPECT_EQ(child<QLineEdit>(page, "lineEditPassword")->echoMode(), QLineEdit::Password);
    submit("12345");
    EXPECT_EQ(toastText(), "请输入6-20位密码！");

    server.refuse("user.saveOrUpdate", "稍后再试");
    submit("newpass1");
    ASSERT_SOON(toastText() == "稍后再试");
    // Clicked without typing a password again, so what the refusal left in the field is what gets
    // checked.
    click(page, "pushButtonSetPassword");
    EXPECT_EQ(toastText(), "密码格式有误") << "the stars that stand in the field are not sent";

    server.restore("user.saveOrUpdate");
    // Cancelling and reopening gives a fresh edit after the rejected one.
    click(page, "pushButtonCancelPassword");
    click(page, "pushButtonModifyPassword");
    submit("newpass1");
    fill(page, "lineEditPassword", "editedMeanwhile");
    ASSERT_SOON(toastText() == "修改成功");
    EXPECT_TRUE(devserver::isPasswordOf(server.db(), session().uiId, "newpass1"));
    EXPECT_EQ(textOf(page, "lineEditPassword"), "********");
    // The field's text is a row of stars by now, so the password that the eye reveals must come
    // from what the page kept of the successful save.
    click(page, "pushButtonShowEye");
    EXPECT_EQ(child<QLineEdit>(page, "lineEditPassword")->displayText(), "newpass1");
}

TEST_F(Profile, AnIssuedAccountKeepsItsNameAndPassword)
{
    open(seed::issuedUser);
    EXPECT_FALSE(child(page, "labelPhoneNo")->isVisible());
    click(page, "pushButtonModifyUserName");
    EXPECT_EQ(toastText(), "机构分发的用户不允许修改姓名");

    // The name is refused with a toast but the password with a notice, so the log has to exist
    // before the second click.
    NoticeLog notices;
    click(page, "pushButtonModifyPassword");
    EXPECT_EQ(notices.texts, QStringList{"机构分发的用户不允许修改密码"});
    EXPECT_FALSE(child(page, "lineEditUsername")->isEnabled());
    EXPECT_FALSE(child(page, "lineEditPassword")->isEnabled());
}
