// The main window after login. It has no parent and deletes itself when it is closed; whoever makes one
// keeps it in `session().homepage`.
#pragma once

#include <QDialog>

class HomepageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HomepageDialog(QWidget* parent = nullptr);

    /// Takes a course-number login straight into its classroom. The homepage is not shown meanwhile.
    void joinClass(int ciId);
    /// In screen coordinates: where the toasts of all pages stand.
    QPoint getCenterPoint() const;

signals:
    /// The account has logged in elsewhere: every page and dialog closes.
    void signal_SelfLogin();

public slots:
    void slot_SelfLogin();
};

/// A toast in the middle of the current homepage; nothing when there is none.
void toastOnHomepage(const QString& text);
