// The transient notice: one line on a dark plate that disappears by itself. Reached as
// Singleton<ToastDialog>, most simply through showToast() of Notices.h.
#pragma once

#include "foundation/session/Singleton.h"

#include <QDialog>
#include <QTimer>

class QLabel;

class ToastDialog : public QDialog
{
    Q_OBJECT

public:
    /// Shows `text` centred on a point of the screen, in place of the text now shown.
    void showToast(const QString& text, const QPoint& center);

public slots:
    void slot_reject();
    void slot_SelfLogin() { reject(); }

protected:
    explicit ToastDialog(QWidget* parent);

private:
    QLabel* labelContent;
    QTimer timer{this};
};
