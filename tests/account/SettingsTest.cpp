/*
 * Captures hot keys in the settings window and compares what is in the store once the window has
 * closed. A round opens a new window, changes keys through the tips box, closes, and loads the
 * configuration again. The rounds of a test build on one another, since what one has stored is
 * what the next one opens with.
 */
#include "AccountTest.h"

#include "account/MenuSetWidget.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

class Settings : public AccountTest
{
protected:
    Settings()
    {
        configuration().load();
        signIn(seed::teacher);
    }

    void openHotKeyPage()
    {
        menu = std::make_unique<MenuSetWidget>(nullptr, 400, 300);
        menu->show();
        click(menu.get(), "pbHotKeySet");
    }

    // The press and the answer form a second step, because they need the box that the click opens
    // and that waits for a key.
    void capture(const char* button, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Script()
            .then([&] { click(menu.get(), button); })
            .then([&] {
                QTest::keyPress(session().tips, key, modifiers);
                answerBox(true);
            })
            .run();
    }

    QString closeAndReadStore()
    {
        click(menu.get(), "pushButtonClose");
        configuration().load();
        // With nothing stored, value(0) gives a default record. Its empty strings still join with
        // spaces between them, so the caller trims before comparing with "".
        const HotKeyRecord keys = configuration().readHotKeyRecords().value(0);
        return QStringList{keys.sendMsg, keys.hotKeyCancel, keys.hotKeyDel, keys.checkConflict}.join(' ');
    }

    std::unique_ptr<MenuSetWidget> menu;
};

} // namespace

TEST_F(Settings, HotKeysAreStoredOnlyFromTheirPage)
{
    openHotKeyPage();
    capture("pbHotKeyCancel", Qt::Key_U, Qt::ControlModifier);
    // Leaves the hot key page before closing, so the captured Ctrl+U must not be stored.
    click(menu.get(), "pbAbout");
    const QSignalSpy mask(menu.get(), &MenuSetWidget::Signal_ShowMask);
    EXPECT_EQ(closeAndReadStore().trimmed(), "");
    EXPECT_EQ(mask.count(), 1);

    openHotKeyPage();
    capture("pbHotKeyCancel", Qt::Key_U, Qt::ControlModifier);
    capture("pbHotKeyDel", Qt::Key_Ampersand, Qt::AltModifier);
    child<QComboBox>(menu.get(), "cb_SendMsg")->setCurrentIndex(1);
    click(menu.get(), "checkBox");
    EXPECT_EQ(closeAndReadStore(), "Return Ctrl+U Alt+& true");

    // Opening and closing without a change must write back the same keys, not the defaults.
    openHotKeyPage();
    EXPECT_EQ(closeAndReadStore(), "Return Ctrl+U Alt+& true");
    openHotKeyPage();
    click(menu.get(), "pbResetDefault");
    EXPECT_EQ(closeAndReadStore(), "Ctrl+Return Ctrl+Z Del false");
}

TEST_F(Settings, WhatIsNoKeyOrIsInUseIsNotTaken)
{
    openHotKeyPage();
    // Del already belongs to the delete action, and Control alone is a modifier without a key.
    // Either way the cancel key must stay Ctrl+Z.
    capture("pbHotKeyCancel", Qt::Key_Delete);
    capture("pbHotKeyCancel", Qt::Key_Control, Qt::ControlModifier);
    // Emitted directly, without the box: the notice that a key is taken, an empty text, and the
    // combination that already sends messages.
    for (const QString& text : {MessageTips::hotKeyTakenText, QString(), QString("Ctrl+Return")})
        emit session().tips->signal_HotKeyUse(2, text);
    EXPECT_EQ(closeAndReadStore(), "Ctrl+Return Ctrl+Z Del false");
}
