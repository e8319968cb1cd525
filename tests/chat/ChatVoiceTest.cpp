// Recording voice messages in the panel, and playing them.
#include "ChatTest.h"

#include "chat/ChatEnvelope.h"
#include "chat/voice/VoiceControlBarWidget.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/transfer/DownloadZk.h"
#include "foundation/transfer/UploadZk.h"
#include "support/SoundServer.h"
#include "voicenote/VoiceFile.h"

#include <QDir>
#include <QSlider>

namespace {

// Works with real sound data, but with time under the test's control: seconds of recording are
// produced by firing the panel's countdown timer, and the pause between clicks on play is skipped
// in the same way. Received voices are put on the file server by the fixture and announced by the
// student.
class ChatVoice : public ChatPanelTest
{
protected:
    ChatVoice() { openPanel(); }
    // The panel belongs to the base class and would otherwise outlive `sound` and `notices`, which
    // are destroyed first. Resetting it here closes it while both still exist.
    ~ChatVoice() override { panel.reset(); }

    QWidget* strip() const { return child(panel.get(), "widgetVoiceChat"); }

    /// From here on the countdown moves only by `tick`.
    void startRecording()
    {
        click(panel.get(), "PButtonVoice");
        ASSERT_SOON(strip()->isVisible());
        // With the timer stopped, real time adds nothing to the count, and a test that ticks 12
        // times gets exactly 12 seconds.
        countdown()->stop();
    }
    QTimer* countdown() const { return child<QTimer>(panel.get(), "voiceTimer"); }
    void tick(int seconds)
    {
        while (seconds-- > 0)
            fire(countdown());
    }

    /// The student sends a tone; returns its row when the file has arrived.
    QWidget* receiveVoice(int hertz, int milliseconds, int claimedSeconds = 5)
    {
        // The file is named after its pitch, so two voices in one test need different pitches: the
        // wait below looks for the name among the rows. The file is stored before the message goes
        // out, because the message's arrival starts the download.
        const QString name = QString("%1.kw").arg(hertz);
        const auto samples = tone(hertz, milliseconds, voicenote::pcmFormat.rate);
        saveFile(serverFile(student.user.uiId, name),
                 voicenote::fileSignature() + voicenote::encode(samples.data(), samples.size()));

        QJsonObject msg = student.message(ChatType::Voice, name);
        // The claimed length is independent of the samples. The row's label shows the claim, while
        // playing lasts as long as the tone does.
        msg["voiceSeconds"] = QString::number(claimedSeconds);
        student.send(msg);
        EXPECT_SOON(rows().contains(name) && !downloadRuns(row(list()->count() - 1)));
        return row(list()->count() - 1);
    }
    static bool downloadRuns(const QWidget* row) { return row->findChild<DownloadZk*>(); }

    /// Clicks play or pause, without waiting for the last click's second to pass.
    static void clickPlay(QWidget* row)
    {
        // Firing the bar's own timer ends the second in which further clicks are ignored. A test
        // that wants the click to be ignored uses `click` directly.
        fire(row->findChild<VoiceControlBarWidget*>()->findChild<QTimer*>({}, Qt::FindDirectChildrenOnly));
        click(row, "pushButtonPlayControl");
    }
    static int progress(const QWidget* row) { return child<QSlider>(row, "horizontalSlider")->value(); }

    SoundServer sound;
    NoticeLog notices;
};

} // namespace

TEST_F(ChatVoice, ARecordingIsSentAndPlaysWhatTheMicrophoneHeard)
{
    sound.humIntoMicrophone(660);
    startRecording();
    const QDir folder(session().appDataDir + "images/upload_tmp");
    // Waits for recorded data in the file, since the ticks below advance the count but record
    // nothing.
    ASSERT_SOON(folder.entryInfoList({"rec_voice_*.kw"}, QDir::Files).value(0).size() > 30000);
    tick(12);
    EXPECT_EQ(textOf(strip(), "labelDuration"), "12秒");
    click(strip(), "pbVoiceSend");

    ASSERT_SOON(list()->count() == 1 && !downloadRuns(row(0)));
    EXPECT_TRUE(strip()->isHidden());
    EXPECT_EQ(textOf(row(0), "labelDuration"), "0'12\"");
    clickPlay(row(0));
    EXPECT_TRUE(sound.waitForTone(660));
}

TEST_F(ChatVoice, LessThanASecondIsRefusedAndFiveMinutesSendThemselves)
{
    startRecording();
    click(strip(), "pbVoiceSend");
    EXPECT_EQ(notices.texts, QStringList("发送语音不能小于1秒!"));
    EXPECT_TRUE(strip()->isHidden());

    // The 300th tick reaches the limit, 5 times 60 seconds, and the message goes out without a
    // click on send.
    startRecording();
    tick(300);
    ASSERT_SOON(list()->count() == 1);
    EXPECT_EQ(sent(ChatType::Voice).value(0)["voiceSeconds"].toString(), "300");
}

TEST_F(ChatVoice, ARetryGivesOneMessageAndCancelGivesNone)
{
    startRecording();
    tick(2);
    click(strip(), "pbVoiceSend");
    // The upload is remembered before the recording is cancelled, so that its success can be
    // reported afterwards. That late report must not produce a message.
    UploadZk* cancelled = panel->findChild<UploadZk*>();
    click(strip(), "pbVoiceExit");
    emit cancelled->signal_UploadComplete(cancelled, true);
    EXPECT_TRUE(sent(ChatType::Voice).isEmpty());

    startRecording();
    tick(3);
    // Port 0 makes the upload fail. The old port is put back before the retry, which has to
    // succeed.
    const int filePort = std::exchange(session().filePort, 0);
    click(strip(), "pbVoiceSend");
    ASSERT_SOON(notices.texts == QStringList("发送语音失败!"));
    session().filePort = filePort;

    UploadZk* failed = panel->findChild<UploadZk*>();
    click(strip(), "pbVoiceSend");
    // By now a second upload is running. The success of the first one must not be taken for it:
    // the strip stays until the second has finished, and one message results from both.
    emit failed->signal_UploadComplete(failed, true);
    EXPECT_TRUE(strip()->isVisible()) << "the first upload's late success was taken";
    ASSERT_SOON(strip()->isHidden());
    EXPECT_EQ(sent(ChatType::Voice).size(), 1);
}

TEST_F(ChatVoice, WithoutASoundDeviceNothingIsRecorded)
{
    sound.kill();
    click(panel.get(), "PButtonVoice");
    EXPECT_EQ(notices.texts, QStringList("未检测到音频输出设备！"));
}

TEST_F(ChatVoice, PlayingMarksHeardPausesAndStartsAgainAfterTheEnd)
{
    QWidget* voice = receiveVoice(440, 3000, 130);
    EXPECT_EQ(textOf(voice, "labelDuration"), "2'10\"");
    EXPECT_TRUE(child(voice, "labelReadFlag")->isVisible());
    const auto showsPause = [&] {
        return child(voice, "pushButtonPlayControl")->styleSheet().contains("pause");
    };

    clickPlay(voice);
    // A plain click, so the second since the last one has not passed and playing goes on. With
    // clickPlay this would pause.
    click(voice, "pushButtonPlayControl");
    EXPECT_TRUE(showsPause()) << "a second click within the second is ignored";
    EXPECT_TRUE(child(voice, "labelReadFlag")->isHidden());
    EXPECT_TRUE(client.getChatMsgRecord(room).first().readState);

    clickPlay(voice);
    EXPECT_FALSE(showsPause());
    clickPlay(voice);
    // The end shows as the slider at 99 and the play sign back on the button. The click that
    // follows must start from 0 and not resume at the end.
    ASSERT_SOON(progress(voice) == 99 && !showsPause());
    clickPlay(voice);
    EXPECT_EQ(progress(voice), 0);
    EXPECT_TRUE(sound.waitForTone(440));
}

TEST_F(ChatVoice, OneVoicePlaysAtATimeAndRecordingOrClosingStopsIt)
{
    // Tones of a minute outlast the steps of the test, so silence means that something stopped
    // them.
    QWidget* low = receiveVoice(440, 60'000);
    QWidget* high = receiveVoice(880, 60'000);
    clickPlay(low);
    ASSERT_SOON(progress(low) > 0);
    clickPlay(high);
    EXPECT_EQ(progress(low), 0);
    EXPECT_TRUE(sound.waitForTone(880));
    clickPlay(low);
    EXPECT_TRUE(sound.waitForTone(440));

    startRecording();
    EXPECT_TRUE(sound.waitForSilence());
    EXPECT_FALSE(child(low, "pushButtonPlayControl")->isEnabled());
    // A voice that arrives while recording is under way must be locked as well, not just the rows
    // that were there when it began.
    EXPECT_FALSE(child(receiveVoice(550, 100), "pushButtonPlayControl")->isEnabled());
    click(strip(), "pbVoiceExit");

    clickPlay(high);
    EXPECT_TRUE(sound.waitForTone(880));
    click(panel.get(), "pushButtonClose");
    EXPECT_TRUE(sound.waitForSilence());
}

TEST_F(ChatVoice, ABarMayGoWhileItWaitsToTakeOver)
{
    QWidget* first = receiveVoice(440, 60'000);
    QWidget* second = receiveVoice(880, 60'000);
    clickPlay(first);
    clickPlay(second);
    // The first bar is asked to play again while the second holds the sound, and the list is
    // cleared before the change is complete. Both bars go, and the sound must stop with them.
    clickPlay(first);
    click(panel.get(), "PButtonClearDisplay");
    EXPECT_TRUE(sound.waitForSilence());

    // A new voice must still be able to play, which shows that the bars that went have not kept
    // hold of the playback.
    clickPlay(receiveVoice(550, 60'000));
    EXPECT_TRUE(sound.waitForTone(550));
}
