// The device test on its own, with generated cameras and a private sound server.
#include "classroom/devices/DeviceChoices.h"
#include "classroom/devices/DialogEquipmentTesting.h"
#include "support/SoundServer.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

const QString camera1 = "测试摄像头 1";
const QString camera2 = "测试摄像头 2";
const QString camera3 = "测试摄像头 3";

class DeviceTestDialog : public testing::Test
{
protected:
    // Cameras and stored choices have to be in place before the dialog is built, which is when it
    // picks them up.
    void open(int cameras, const DeviceChoices& stored = {})
    {
        qputenv("TOVA_TEST_CAMERAS", QByteArray::number(cameras));
        stored.save();
        dialog = std::make_unique<DialogEquipmentTesting>();
        dialog->show();
        settle();
    }

    // Boxes are looked up by object name, so a renamed widget shows only when the test runs.
    QComboBox* box(const char* name) { return child<QComboBox>(dialog.get(), name); }

    /// Without the computer's own cameras.
    QStringList testCamerasIn(const char* name)
    {
        // The computer that runs the test may have cameras of its own, so only the generated ones
        // are compared.
        QStringList items;
        for (int i = 0; i < box(name)->count(); ++i)
            items << box(name)->itemText(i);
        return items.filter("测试摄像头");
    }

    /// Clicks the switch once it has rested, and tells whether it is on then.
    bool toggle(const char* name)
    {
        auto* button = child<QPushButton>(dialog.get(), name);
        // A switch is disabled for a moment after each click. A click during that rest would be
        // lost, so the wait comes first, and the check after the click confirms that a new rest
        // has begun.
        EXPECT_SOON(button->isEnabled());
        click(button);
        EXPECT_FALSE(button->isEnabled());
        return button->isChecked();
    }

    QImage preview(const char* name)
    {
        // A label without a picture gives a null pixmap and so a null image, which the tests take
        // as "no preview".
        return child<QLabel>(dialog.get(), name)->pixmap(Qt::ReturnByValue).toImage();
    }

    std::unique_ptr<DialogEquipmentTesting> dialog;
};

} // namespace

TEST(DeviceNames, RepeatedOnesGetTheirPositionAndOneCameraServesOneSlot)
{
    // The first "N" keeps its name and later ones get their index in the list: the third entry
    // becomes N_2, the fourth N_3. Case counts, so "n" is no repetition.
    EXPECT_EQ(distinctNames({"N", "n", "N", "N"}), (QStringList{"N", "n", "N_2", "N_3"}));
    // With a single camera the first slot gets it and the second is offered nothing.
    EXPECT_EQ(camerasOffered(0, {"A"}, {}), QStringList{"A"});
    EXPECT_EQ(camerasOffered(1, {"A"}, {}), QStringList());
}

TEST_F(DeviceTestDialog, PreviewsTwoCamerasAndOffersNeitherToTheOther)
{
    open(3);
    box("CBoxVideo1")->setCurrentText(camera2);
    box("CBoxVideo2")->setCurrentText(camera3);

    ASSERT_TRUE(toggle("PButtonVideo1"));
    EXPECT_FALSE(box("CBoxVideo1")->isEnabled());
    // Camera 2 is in use by the first slot and vanishes from the second box, which keeps its own
    // selection, camera 3.
    EXPECT_EQ(testCamerasIn("CBoxVideo2"), (QStringList{camera1, camera3}));
    ASSERT_TRUE(toggle("PButtonVideo2"));
    EXPECT_EQ(testCamerasIn("CBoxVideo1"), (QStringList{camera1, camera2}));
    ASSERT_SOON(!preview("LabelVideo1").isNull() && !preview("LabelVideo2").isNull());
    // Different colours at the same spot show that each label has its own camera's picture.
    EXPECT_NE(preview("LabelVideo1").pixel(5, 5), preview("LabelVideo2").pixel(5, 5));

    EXPECT_FALSE(toggle("PButtonVideo1"));
    settle();
    EXPECT_TRUE(preview("LabelVideo1").isNull());
    EXPECT_TRUE(box("CBoxVideo1")->isEnabled());
    EXPECT_EQ(testCamerasIn("CBoxVideo2"), (QStringList{camera1, camera2, camera3}));
    EXPECT_EQ(box("CBoxVideo2")->currentText(), camera3);

    // What is stored is the position among all cameras, not in the shortened box.
    const int first = box("CBoxVideo2")->findText(camera1);
    // Switching on removes camera 2 from the second box. With no other cameras `first` is 0 and
    // the box holds cameras 1 and 3, so camera 3 is at index 1 there, yet 2 has to be stored.
    toggle("PButtonVideo1");
    click(dialog.get(), "PButtonClose");
    EXPECT_EQ(DeviceChoices::load().cameras, (std::array{first + 1, first + 2}));
}

TEST_F(DeviceTestDialog, ShowsTheLevelAndPlaysTheTuneOnceOnTheChosenSpeaker)
{
    SoundServer sound;
    // Position 99 does not exist, so the box falls back to "Microphone", while the valid speaker
    // position 1 selects the headphones.
    open(0, {{0, 1}, 99, 1});
    EXPECT_EQ(box("CBoxAudioIn")->currentText(), "Microphone");
    EXPECT_EQ(box("CBoxAudioOut")->currentText(), "Headphones");

    auto* level = child<QProgressBar>(dialog.get(), "PBarAudioIn");
    sound.humIntoMicrophone(440);
    ASSERT_TRUE(toggle("PButtonAudioIn"));
    // The generated hum is steady, so the bar settles on one exact value.
    EXPECT_SOON(level->value() == 24);
    EXPECT_FALSE(toggle("PButtonAudioIn"));
    settle();
    EXPECT_EQ(level->value(), 0);

    ASSERT_TRUE(toggle("PButtonAudioOut"));
    EXPECT_TRUE(sound.waitForSound(SoundServer::headphones));
    // Nobody clicks the switch again: the end of the tune frees the box and turns the switch off.
    EXPECT_SOON(box("CBoxAudioOut")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "PButtonAudioOut")->isChecked());
}

TEST_F(DeviceTestDialog, WithoutDevicesTheSwitchesStayOff)
{
    open(0);
    // On a computer with a camera of its own the box is not empty and the switch may well go on,
    // so the check is left out there.
    if (box("CBoxVideo1")->count() == 0) {
        EXPECT_FALSE(toggle("PButtonVideo1"));
    }
    EXPECT_FALSE(toggle("PButtonAudioIn"));
    EXPECT_FALSE(toggle("PButtonAudioOut"));
    for (const char* name : {"CBoxVideo1", "CBoxAudioIn", "CBoxAudioOut"})
        EXPECT_TRUE(box(name)->isEnabled()) << name;
}

TEST_F(DeviceTestDialog, OnlyTheCloseButtonClosesAndStores)
{
    open(2, {{1, 0}, 5, 5});
    // Escape rejects an ordinary QDialog and Return can press its default button. Neither key, nor
    // close() below, may end this one.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(dialog.get(), key);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(DeviceChoices::load().speaker, 5);

    click(dialog.get(), "PButtonClose");
    EXPECT_FALSE(dialog->isVisible());
    // Both camera positions exist and are stored unchanged, whereas the speaker position 5 does
    // not and becomes 0.
    EXPECT_EQ(DeviceChoices::load().cameras, (std::array{1, 0}));
    EXPECT_EQ(DeviceChoices::load().speaker, 0);
}
