#pragma once

#include "foundation/session/DataCenter.h"

#include <QDate>
#include <QDialog>

#include <memory>

struct AccurateCalendarForm;

/// "精准查看": picks a day up to today, and optionally one member, whose messages the user wants to see.
/// The panel's button for it is hidden.
class AccurateCalendarDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccurateCalendarDialog(QWidget* parent = nullptr);
    ~AccurateCalendarDialog() override;

    void setUsers(const QList<CourseMember>& members);

    QDate selectedDate() const;
    /// 0 for "所有用户", k for the k-th member given to setUsers.
    int selectedUserIndex() const;

    void slot_SelfLogin();

signals:
    void signal_DateSelected(const QDate& date);
    /// One of the dialog's own buttons is about to close it.
    void Signal_ColseShowMask();

private:
    void showSelectedMonth();
    void slot_bg_buttonClicked(const QDate& date);
    void slot_PButtonBackToday_clicked();
    void on_PButtonSend_clicked();
    void on_PButtonCancel_clicked();

    std::unique_ptr<AccurateCalendarForm> ui;
};
