/*
 * Drives the calendar dialog through its child widgets and checks which choices enable the confirm
 * button, and which date and user it reports once accepted.
 */
#include "chat/panel/AccurateCalendarDialog.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QSignalSpy>

TEST(AccurateCalendar, OpensOnTodayAndWantsADayAfterAnotherMonthIsChosen)
{
    AccurateCalendarDialog dialog;
    dialog.setUsers({{102}, {103}});
    dialog.show();
    const QWidget* confirm = child(&dialog, "PButtonSend");
    EXPECT_EQ(dialog.selectedDate(), QDate::currentDate());
    EXPECT_TRUE(confirm->isEnabled());

    // Setting the text in code does not emit activated, which Qt keeps for a choice by the user,
    // so the lambda emits it by hand.
    const auto choose = [&](const char* selector, const QString& text) {
        auto* box = child<QComboBox>(&dialog, selector);
        box->setCurrentText(text);
        emit box->activated(box->currentIndex());
    };
    choose("CBoxYear", "2118");
    EXPECT_FALSE(child(&dialog, "PButtonDay_15")->isEnabled());
    choose("CBoxYear", "2024");
    choose("CBoxMonth", "2月");
    choose("CBoxUser", "103");
    EXPECT_FALSE(confirm->isEnabled());

    QSignalSpy closing(&dialog, &AccurateCalendarDialog::Signal_ColseShowMask);
    // The number is a grid cell, not a day: cell 32 gives 29 February 2024.
    click(&dialog, "PButtonDay_32");
    click(&dialog, "PButtonSend");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(closing.size(), 1);
    EXPECT_EQ(dialog.selectedDate(), QDate(2024, 2, 29));
    EXPECT_EQ(dialog.selectedUserIndex(), 2);
}
