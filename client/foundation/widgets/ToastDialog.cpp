/*
 * Shows a text for two seconds on a frameless plate above other windows. showToast() sets the
 * text, fits the plate to it, centres it and starts the timer. The timeout only clears and hides
 * the dialog, so the same object serves the next text.
 */
#include "foundation/widgets/ToastDialog.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

namespace {

constexpr int shownMs = 2000;
constexpr QSize smallestSize{120, 40};
constexpr int widestText = 900;

} // namespace

ToastDialog::ToastDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("ToastDialog");
    setWindowTitle("Dialog");
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating); // the user goes on typing in the window below
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* plate = styled(make(this, "widget"), style::fill("rgba(0,0,0,180)", 6));
    labelContent = styled(make<QLabel>(plate, "labelContent"),
                          style::text(14, "white", "Source Han Sans CN") + "background:transparent;");
    labelContent->setAlignment(Qt::AlignCenter);
    hbox(plate, {labelContent}, {14, 6, 14, 6});
    hbox(this, {plate});

    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ToastDialog::slot_reject);
}

void ToastDialog::showToast(const QString& text, const QPoint& center)
{
    // The style sheet's font must be in force before fontMetrics() measures with it.
    labelContent->ensurePolished();
    labelContent->setText(
        labelContent->fontMetrics().elidedText(text.left(widestText), Qt::ElideRight, widestText));
    // The size comes before move(), which needs it to find the top left corner.
    setFixedSize(labelContent->parentWidget()->sizeHint().expandedTo(smallestSize));
    move(center.x() - width() / 2, center.y() - height() / 2);
    // Restarting gives a text that replaces another its full two seconds.
    timer.start(shownMs);
    show();
    raise();
}

void ToastDialog::slot_reject()
{
    labelContent->clear();
    hide();
}
