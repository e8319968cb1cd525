#include "foundation/widgets/Notices.h"

#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/ToastDialog.h"
#include "foundation/widgets/Window.h"

void showToast(const QString& text, const QPoint& center)
{
    Singleton<ToastDialog>::instance().showToast(text, center);
}

void showToast(const QString& text, const QWidget* window)
{
    showToast(text, centerOf(window->window()));
}

void showNotice(const QString& text, int autoCloseMs)
{
    session().tips->setMessage(text, {}, {}, autoCloseMs, false);
    session().tips->exec();
}

void postNotice(const QString& text, int autoCloseMs)
{
    session().tips->setMessage(text, {}, {}, autoCloseMs, false);
    session().tips->showWithoutWaiting();
}

void showMessage(const QString& text, const QString& okText)
{
    session().tips->setMessage(text, okText, {}, 0, false);
    session().tips->exec();
}

bool askQuestion(const QString& text, const QString& okText, const QString& cancelText)
{
    session().tips->setMessage(text, okText, cancelText, 0, true);
    return session().tips->exec() == QDialog::Accepted;
}
