// Offers a newer version. Accepted means that the user wants it now.
#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

class DialogUpdateTip : public QDialog
{
    Q_OBJECT

public:
    explicit DialogUpdateTip(QWidget* parent = nullptr);

public slots:
    void slot_VerInfo(const QString& strVer, const QString& strDescl);

private:
    QLabel* labelVersion;
    QTextEdit* textEdit;
};
