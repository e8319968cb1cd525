#include "foundation/widgets/MessageTips.h"

#include "foundation/widgets/Window.h"
#include "platform/HotKey.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

/// Far more than the box can show; laying out a huge text from the service would freeze the window.
constexpr int maxContentLength = 500;

QString modifierText(Qt::KeyboardModifiers held)
{
    if (held == (Qt::ControlModifier | Qt::AltModifier))
        return "Ctrl+Alt";
    QStringList names;
    if (held & Qt::ShiftModifier)
        names << "Shift";
    if (held & Qt::AltModifier)
        names << "Alt";
    if (held & Qt::ControlModifier)
        names << "Ctrl";
    return names.join('+');
}

} // namespace

MessageTips::MessageTips(QWidget* parent) : QDialog(parent)
{
    makeFrameless(this, this);
    setAttribute(Qt::WA_QuitOnClose, false);

    autoClose.setSingleShot(true);
    connect(&autoClose, &QTimer::timeout, this, &MessageTips::slot_reject);
    connect(form.PButtonOk, &QPushButton::clicked, this, &MessageTips::on_PButtonOk_clicked);
    connect(form.PButtonCancel, &QPushButton::clicked, this, &MessageTips::on_PButtonCancel_clicked);
    connect(form.PButtonClose, &QPushButton::clicked, this, &MessageTips::on_PButtonClose_clicked);
}

void MessageTips::setMessage(const QString& content, const QString& okText, const QString& cancelText,
                             int autoCloseMs, bool showCancel)
{
    if (++messageNumber != hotKeyMessageNumber)
        leaveHotKeyMode();

    form.LabelContent->setText(content.left(maxContentLength));
    form.WidgetBottom->setVisible(!okText.isEmpty());
    form.PButtonOk->setText(okText);
    form.PButtonOk->setShortcut(Qt::Key_Return); // setText() clears it
    form.PButtonCancel->setText(cancelText);
    form.PButtonCancel->setVisible(showCancel && !cancelText.isEmpty());

    autoClose.stop();
    if (autoCloseMs > 0)
        autoClose.start(autoCloseMs);
    showCentered();
}

void MessageTips::showCentered()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2 - 20);
    restoreAndRaise(this);
}

int MessageTips::exec()
{
    showModally();
    if (running && autoClose.isActive())
        return Rejected; // a burst of notices must not pile up event loops
    running = true;

    QEventLoop loop;
    int answer = Rejected;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &MessageTips::signal_closed, &loop, [&, asked = messageNumber] {
        answer = asked == messageNumber ? result() : Rejected;
        disconnect(this, nullptr, &loop, nullptr);
        loop.quit();
    });
    loop.exec(QEventLoop::DialogExec);
    return answer;
}

void MessageTips::showWithoutWaiting()
{
    // A window that is not modal itself takes no clicks while a modal one is open.
    if (QApplication::activeModalWidget())
        showModally();
    else
        show();
}

void MessageTips::showModally()
{
    // Only a window that is shown anew becomes the topmost modal one.
    if (QApplication::activeModalWidget() != this)
        QDialog::setVisible(false);
    setResult(Rejected);
    setModal(true);
    show();
}

void MessageTips::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible)
        return;
    setModal(false);
    autoClose.stop();
    leaveHotKeyMode();
    running = false;
    emit signal_closed({});
}

void MessageTips::slot_reject()
{
    form.LabelContent->clear();
    reject();
}

void MessageTips::on_PButtonOk_clicked()
{
    if (hotKeyMode)
        emit signal_HotKeyUse(hotKeyId, form.LabelContent->text().trimmed());
    accept();
}

void MessageTips::setHotKeyMode(const QString& title, WM_HOTKEY_ID id, bool checkConflict)
{
    hotKeyMode = true;
    hotKeyMessageNumber = messageNumber + 1;
    this->checkConflict = checkConflict;
    if (!title.isEmpty()) {
        hotKeyId = id;
        form.LabelTitle->setText(title);
    }
}

void MessageTips::leaveHotKeyMode()
{
    hotKeyMode = false;
    form.LabelTitle->setText("提示");
}

bool MessageTips::registerHotKey(const QString& modifiers, int key)
{
    const unsigned bits = (modifiers.contains("Alt") ? platform::HotKeyAlt : 0u) |
                          (modifiers.contains("Ctrl") ? platform::HotKeyControl : 0u) |
                          (modifiers.contains("Shift") ? platform::HotKeyShift : 0u);
    return platform::tryHotKey(hotKeyId, bits, key);
}

void MessageTips::keyPressEvent(QKeyEvent* event)
{
    if (!hotKeyMode || event->key() == Qt::Key_Meta)
        return;

    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool onlyModifiers = QList<int>{Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}.contains(event->key());
    const QString combination = onlyModifiers ? QString() : QKeySequence(event->key() | int(held)).toString();
    qDebug() << "MessageTips::keyPressEvent:" << event << combination << event->key()
             << QKeySequence(event->key()).toString();

    QString shown = combination;
    if (checkConflict && !registerHotKey(modifierText(held), event->nativeVirtualKey()))
        shown = hotKeyTakenText;
    else if (checkConflict && onlyModifiers)
        shown = modifierText(held);
    form.LabelContent->setText(shown.trimmed().isEmpty() ? noHotKeyText : shown);
}
