#include "homepage/HomepageDialog.h"

#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

HomepageDialog::HomepageDialog(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Tova");
    setFixedSize(1028, 592);
}

void HomepageDialog::joinClass(int ciId)
{
    callService(Service::Rms, "course", "joinClass", {{"ciId", ciId}, {"uiId", session().uiId}});
}

QPoint HomepageDialog::getCenterPoint() const
{
    return centerOf(this);
}

void HomepageDialog::slot_SelfLogin()
{
    emit signal_SelfLogin();
    close();
}

void toastOnHomepage(const QString& text)
{
    if (session().homepage)
        showToast(text, session().homepage->getCenterPoint());
}
