// Five banners that present the client at its first start after an update. However the user leaves them, the
// dialog's finished() signal is the cue for the login window.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

class WelcomeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WelcomeDlg(QWidget* parent = nullptr);

    /// Shows that page without moving the place from which the pages turn by themselves.
    void showPage(int index);
    void showWelcome();

public slots:
    /// Hears from the update check; unless a newer version is on offer, the pages appear.
    void slot_WelComeVer(bool newerVersion);
    void NextPage();
    void PreviousPage();

private:
    void addButtons();
    void turnPage(int step);

    QLabel* lblPic;
    QList<QPushButton*> dots;
    int currentPage = 0;
    QTimer pageTimer{this};
};
