// Shows how much of the installer has arrived. The user gives up with Escape, which rejects it.
#pragma once

#include <QDialog>

class QProgressBar;

class DialogDownloadProgress : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDownloadProgress(QWidget* parent = nullptr);

    void setPercent(int percent);

private:
    QProgressBar* progressBar;
};
