#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "foundation/update/DialogUpdateTip.h"
#include "foundation/update/Installer.h"
#include "foundation/update/UpdateManager.h"
#include "foundation/update/Version.h"
#include "foundation/update/WelcomeDlg.h"
#include "support/Paths.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <sodium.h>

#include <atomic>
#include <cstdio>
#include <future>

namespace {

const QString versionCall = "software.getSoftwareVersionsTop";
const QByteArray installer = "#!/bin/sh\ntouch \"$HOME/installed\"\n";

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

class Update : public ServerTest
{
protected:
    Update()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(bytesOf(publicKey), bytesOf(secretKey));
    }
    ~Update() override { QFile::remove(installerPath()); }

    QByteArray signatureOf(QByteArray bytes)
    {
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_detached(bytesOf(signature), nullptr, bytesOf(bytes), bytes.size(), bytesOf(secretKey));
        return signature;
    }

    void publish(const QByteArray& bytes, const QByteArray& signature)
    {
        const QString folder = server.backend().folder("update");
        saveFile(folder + "release.txt", "999.1\n<b>新的白板</b>");
        saveFile(folder + "installer", bytes);
        saveFile(folder + "installer.sig", signature);
    }

    static Script acceptOffer(UpdateManager& updates)
    {
        updates.CheckUpdate();
        Script script;
        script.UNTIL(shown<DialogUpdateTip>()).then([] { click(shown<DialogUpdateTip>(), "btnOK"); });
        return script;
    }

    /// Accepts the offer, and expects to be told `reason` before the client goes on.
    static void expectAbandoned(const QByteArray& key, const QString& reason)
    {
        UpdateManager updates(publisherWith(key));
        const QSignalSpy abandoned(&updates, &UpdateManager::signal_updateAbandoned);
        const QSignalSpy started(&updates, &UpdateManager::signal_installerStarted);
        NoticeLog notices;
        acceptOffer(updates).UNTIL(abandoned.count() == 1).run();
        EXPECT_EQ(notices.texts, QStringList{reason});
        EXPECT_EQ(started.count(), 0);
        EXPECT_FALSE(shown<DialogDownloadProgress>());
    }

    static platform::Publisher publisherWith(const QByteArray& key) { return {{}, key.toStdString()}; }

    QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, 0};
    QByteArray secretKey{crypto_sign_SECRETKEYBYTES, 0};
};

} // namespace

TEST(Version, OnlyAGreaterOneIsOffered)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.3.2", "1.3.10", true}, {"1.3.2", "1.3.2.0", true}, {"", "0.1", true},
        {"1.x", "1.1", true},      {"1.3.2", "1.3.2", false},  {"1.3.2.0", "1.3.2", false},
        {"1.3", "1.03", false},    {"1.3", "", false},         {"2.0", "1.9.9", false},
    };
    for (const auto& [installed, offered, wanted] : cases)
        EXPECT_EQ(isUpdateWanted(installed, offered), wanted) << installed << " to " << offered;
}

TEST_F(Update, NothingNewerAFailureAndALateAnswerAllLetTheClientGoOn)
{
    UpdateManager updates(publisherWith(publicKey));
    const QSignalSpy forLogin(&updates, &UpdateManager::signal_UpdateVer);
    const QSignalSpy forWelcome(&updates, &UpdateManager::signal_WelComeVer);

    server.answerBody(versionCall, QJsonObject{{"svVersion", build::version}});
    server.stall(versionCall);
    updates.CheckUpdate();
    updates.findChild<QTimer*>()->setInterval(1);
    ASSERT_SOON(toastText() == "连接超时");
    EXPECT_EQ(forLogin.count(), 0);
    ASSERT_TRUE(waitForCalls(versionCall));
    server.restore(versionCall);
    ASSERT_SOON(forLogin.count() == 1);
    EXPECT_EQ(forLogin[0][0], false);

    server.fail(versionCall);
    updates.CheckWelComeUpdate();
    ASSERT_SOON(forWelcome.count() == 1);
    EXPECT_EQ(forWelcome[0][0], false);
}

TEST_F(Update, AnOfferCanBeDeclined)
{
    publish(installer, signatureOf(installer));
    UpdateManager updates(publisherWith(publicKey));
    const QSignalSpy abandoned(&updates, &UpdateManager::signal_updateAbandoned);
    updates.CheckUpdate();
    Script()
        .UNTIL(shown<DialogUpdateTip>())
        .then([] {
            const QWidget* prompt = shown<DialogUpdateTip>();
            EXPECT_EQ(textOf(prompt, "labelVersion"), "V999.1");
            EXPECT_EQ(child(prompt, "textEdit")->property("plainText"), "新的白板");
            click(prompt, "btnCancel");
        })
        .UNTIL(abandoned.count() == 1)
        .run();
    EXPECT_EQ(server.count("download"), 0);
}

TEST(UpdatePrompt, ShowsTheReleaseNotesAsWrittenAndLoadsNothingTheyName)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = homePath("notes.png");
    ASSERT_TRUE(picture.save(path));
    const QString local = QUrl::fromLocalFile(path).toString();

    const std::pair<QString, QString> cases[] = {
        {"<p>新的<b>白板</b></p>", "新的白板"},
        {"1 < 2 & <3>", "1 < 2 & <3>"},
        {"<p><a href=\"https://example.com/\">说明</a><img src=\"" + local + "\"></p>", "说明\uFFFC"},
    };
    DialogUpdateTip prompt;
    auto* notes = prompt.findChild<QTextEdit*>("textEdit");
    for (const auto& [description, shown] : cases) {
        prompt.slot_VerInfo("2.0", description);
        EXPECT_EQ(notes->toPlainText(), shown) << description;
    }
    EXPECT_TRUE(notes->document()->resource(QTextDocument::ImageResource, QUrl(local)).isNull());
}

TEST_F(Update, ASignedInstallerIsStarted)
{
    publish(installer, signatureOf(installer));
    UpdateManager updates(publisherWith(publicKey));
    const QSignalSpy started(&updates, &UpdateManager::signal_installerStarted);
    acceptOffer(updates).UNTIL(started.count() == 1).UNTIL(QFile::exists(homePath("installed"))).run();
    EXPECT_FALSE(QFile::exists(installerPath()));
}

TEST_F(Update, WhatStartsIsTheCheckedFileWhateverLiesUnderItsNameThen)
{
    publish(installer, signatureOf(installer));
    const QByteArray other = "#!/bin/sh\ntouch \"$HOME/other\"\n";
    // Another program of the user puts an executable file of its own in the installer's place.
    UpdateManager updates(publisherWith(publicKey), [&](const auto& held, const auto& publisher) {
        const platform::InstallerCheck verdict = platform::checkInstaller(held, publisher);
        const QString replacement = homePath("replacement");
        QFile file(replacement);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(other) == other.size());
        file.close();
        EXPECT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
        EXPECT_EQ(std::rename(replacement.toLocal8Bit(), held.path().c_str()), 0);
        return verdict;
    });
    const QSignalSpy started(&updates, &UpdateManager::signal_installerStarted);
    acceptOffer(updates).UNTIL(started.count() == 1).UNTIL(QFile::exists(homePath("installed"))).run();
    settle();
    EXPECT_FALSE(QFile::exists(homePath("other")));
}

TEST_F(Update, AnInstallerThatTheClientCouldNotStartStaysNotBehind)
{
    publish(installer, signatureOf(installer));
    std::promise<void> release;
    std::atomic<bool> checking = false;
    {
        UpdateManager updates(publisherWith(publicKey), [&, released = release.get_future().share()](
                                                            const auto& held, const auto& publisher) {
            checking = true;
            released.wait_for(std::chrono::milliseconds(patienceMs));
            return platform::checkInstaller(held, publisher);
        });
        acceptOffer(updates).UNTIL(checking).run();
        ASSERT_TRUE(QFile::exists(installerPath()));
        // The client ends while the check runs.
        release.set_value();
    }
    settle();
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_FALSE(QFile::exists(installerPath() + ".sig"));
    EXPECT_FALSE(QFile::exists(homePath("installed")));

    // What a client that was ended otherwise left is removed at the next start.
    for (const QString& left : {installerPath(), installerPath() + ".sig", waiterPath()})
        ASSERT_TRUE(saveFile(left, "left"));
    discardLeftInstaller();
    for (const QString& left : {installerPath(), installerPath() + ".sig", waiterPath()})
        EXPECT_FALSE(QFile::exists(left)) << left.toStdString();
}

TEST_F(Update, AnInstallerThatCannotBeTrustedIsRefusedAndRemoved)
{
    const QString altered = "升级包校验失败，已取消升级";
    const std::tuple<QByteArray, QByteArray, QByteArray, QString> cases[] = {
        {installer + "# tampered\n", signatureOf(installer), publicKey, altered},
        {installer, signatureOf(installer).left(10), publicKey, altered},
        {installer, signatureOf(installer), {}, "本程序未配置升级密钥，无法校验升级包"},
    };
    for (const auto& [bytes, signature, key, reason] : cases) {
        publish(bytes, signature);
        expectAbandoned(key, reason);
        EXPECT_FALSE(QFile::exists(installerPath())) << reason;
        EXPECT_FALSE(QFile::exists(installerPath() + ".sig")) << reason;
    }
}

TEST_F(Update, AFailedDownloadWriteOrStartIsToldAndTheClientGoesOn)
{
    const QByteArray unstartable = "#!/no/such/interpreter\n";
    publish(unstartable, signatureOf(unstartable));
    server.fail("download");
    expectAbandoned(publicKey, "升级包下载失败");
    server.restore("download");

    QDir().mkpath(installerPath());
    expectAbandoned(publicKey, "升级包保存失败");
    QDir().rmdir(installerPath());

    expectAbandoned(publicKey, "升级程序启动失败");
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_FALSE(QFile::exists(installerPath() + ".sig"));
}

TEST_F(Update, ClosingTheDownloadWindowGivesUpQuietly)
{
    publish(installer, signatureOf(installer));
    server.stall("download");
    UpdateManager updates(publisherWith(publicKey));
    const QSignalSpy abandoned(&updates, &UpdateManager::signal_updateAbandoned);
    NoticeLog notices;
    acceptOffer(updates).UNTIL(server.count("download") == 1).run();
    shown<DialogDownloadProgress>()->close();
    server.restore("download");

    ASSERT_TRUE(waitForAnswers());
    settle();
    EXPECT_EQ(abandoned.count(), 1);
    EXPECT_EQ(server.count("download"), 1);
    EXPECT_TRUE(notices.texts.isEmpty());
}

/// Counts the paint events of a widget.
class Paints : public QObject
{
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(Update, TheDownloadWindowAnswersWhileTheInstallerIsCheckedAndALateVerdictStartsNothing)
{
    publish(installer, signatureOf(installer));
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> checking = false;
    // The real check, once the test lets it go on, as after a slow fetch of revocation lists.
    UpdateManager updates(publisherWith(publicKey), [&](const auto& held, const auto& publisher) {
        checking = true;
        released.wait_for(std::chrono::milliseconds(patienceMs));
        return platform::checkInstaller(held, publisher);
    });
    const QSignalSpy abandoned(&updates, &UpdateManager::signal_updateAbandoned);
    const QSignalSpy started(&updates, &UpdateManager::signal_installerStarted);
    acceptOffer(updates).UNTIL(checking).run();

    auto* progress = shown<DialogDownloadProgress>();
    ASSERT_TRUE(progress);
    const Paints paints(progress);
    progress->update();
    EXPECT_SOON(paints.count > 0);
    QTest::keyClick(progress, Qt::Key_Escape);
    EXPECT_EQ(abandoned.count(), 1);
    EXPECT_FALSE(shown<DialogDownloadProgress>());

    release.set_value();
    ASSERT_SOON(!QFile::exists(installerPath()));
    settle();
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(abandoned.count(), 1);
    EXPECT_FALSE(QFile::exists(installerPath() + ".sig"));
}

TEST(Programs, AProcessIsEndedByItsFileName)
{
    const QString name = QString("sleeper%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QFile::copy("/bin/sleep", homePath(name)));
    QProcess sleeper;
    sleeper.start(homePath(name), {"600"});
    ASSERT_TRUE(sleeper.waitForStarted());

    EXPECT_FALSE(killProcessByName(name + "x"));
    EXPECT_TRUE(killProcessByName(name));
    EXPECT_SOON(sleeper.state() == QProcess::NotRunning);
}

TEST(Welcome, ThePagesTurnFromWhereTheTimerWasAndWrapAround)
{
    WelcomeDlg pages;
    const auto shows = [&](int page) {
        return child(&pages, "lblPic")->styleSheet().contains(QString("banner%1").arg(page));
    };
    pages.slot_WelComeVer(true);
    EXPECT_TRUE(pages.isHidden());
    pages.slot_WelComeVer(false);

    click(&pages, "pushButton_4");
    EXPECT_TRUE(shows(4));
    pages.NextPage();
    EXPECT_TRUE(shows(2));
    pages.PreviousPage();
    pages.PreviousPage();
    EXPECT_TRUE(shows(5));
    pages.findChild<QTimer*>()->setInterval(20);
    EXPECT_SOON(shows(1));
}
