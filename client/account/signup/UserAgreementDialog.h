// Shows the service's user agreement, which the build takes from res/files/agreement.txt.
#pragma once

#include <QDialog>

class UserAgreementDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserAgreementDialog(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
