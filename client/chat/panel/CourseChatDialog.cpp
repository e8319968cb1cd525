// Setting the panel up, its keys, and closing it.
#include "chat/panel/CourseChatDialog.h"

#include "chat/ChatClient.h"
#include "chat/panel/CourseChatForm.h"
#include "foundation/config/ConfigureManage.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Form.h"
#include "voicenote/voicenote.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {
constexpr int FirstDisplayDelayMs = 50;
constexpr int BoardClassMode = 1;
} // namespace

// The session's current room serves until init sets the room explicitly.
CourseChatDialog::CourseChatDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<CourseChatForm>(this)), m_roomId(session().currentRoomId),
      m_voiceTimer(new QTimer(this))
{
    qDebug("CourseChatDialog::CourseChatDialog");
    m_voiceTimer->setObjectName("voiceTimer");
    connect(m_voiceTimer, &QTimer::timeout, this, &CourseChatDialog::timerClock_timeout);
    connectForm();
    createActions();
    applySendKey();
}

CourseChatDialog::~CourseChatDialog()
{
    qDebug("CourseChatDialog::~CourseChatDialog");
    // The filter reads ui, which is destroyed with the members, before the base class destructor
    // deletes the child widgets. The text edit therefore has to stop reporting here.
    ui->textEdit->removeEventFilter(this);
}

void CourseChatDialog::connectForm()
{
    using Self = CourseChatDialog;
    connectClicks(this, {
                            {ui->pushButtonClose, &Self::on_pushButtonClose_clicked},
                            {ui->pushButtonMoreMsg, &Self::on_pushButtonMoreMsg_clicked},
                            {ui->pbVoiceSend, &Self::on_pbVoiceSend_clicked},
                            {ui->pbVoiceExit, &Self::on_pbVoiceExit_clicked},
                            {ui->PButtonPicture, &Self::on_PButtonPicture_clicked},
                            {ui->PButtonCut, &Self::on_PButtonCut_clicked},
                            {ui->PButtonVoice, &Self::on_PButtonVoice_clicked},
                            {ui->PButtonClearDisplay, &Self::on_PButtonClearDisplay_clicked},
                            {ui->PButtonLock, &Self::on_PButtonLock_clicked},
                            {ui->pushButtonSend, &Self::on_pushButtonSend_clicked},
                        });

    // Qt emits this signal only while the list's context menu policy is Qt::CustomContextMenu.
    connect(ui->listWidgetMsgDisplay, &QWidget::customContextMenuRequested, this,
            &CourseChatDialog::slot_show_msg_control_menu);
    connect(ui->textEdit, &QTextEdit::textChanged, this, &CourseChatDialog::on_textEdit_textChanged);
    ui->textEdit->installEventFilter(this);
}

// Applies the first hot key record only; without records the button's shortcut is left alone.
// Return in the text edit sends in either case, through eventFilter.
void CourseChatDialog::applySendKey()
{
    // The key is parsed as NativeText, so the stored string has to be in the form the platform
    // displays.
    const auto hotKeys = configuration().readHotKeyRecords();
    if (!hotKeys.isEmpty())
        ui->pushButtonSend->setShortcut(QKeySequence(hotKeys.first().sendMsg, QKeySequence::NativeText));
}

void CourseChatDialog::init(uint roomId, int friendId, int /*teacherId*/, bool isTeacher)
{
    qDebug("CourseChatDialog::init");
    m_roomId = roomId;
    m_friendId = friendId;
    m_isTeacher = isTeacher;

    const ChatClient* client = ChatClient::getInstance();
    // These connections are not unique ones, so a second init would run each slot twice per
    // signal. The panel is the receiver or context of them all, which makes Qt drop them when it
    // is deleted, while the client lives on.
    connect(client, &ChatClient::signal_course_chat_msg_received, this,
            &CourseChatDialog::slot_course_chat_msg_received);
    connect(client, &ChatClient::signal_course_chat_msg_loaded, this,
            &CourseChatDialog::slot_course_chat_msg_loaded);
    // Gives the button back after a failed load, so that the user can ask for older messages
    // again.
    connect(client, &ChatClient::signal_course_chat_msg_load_failed, this,
            [this] { ui->pushButtonMoreMsg->setEnabled(true); });
    // The first display runs from the event loop, after init has returned, so the caller can
    // finish its setup and open the panel first.
    QTimer::singleShot(FirstDisplayDelayMs, this, &CourseChatDialog::slot_init);
}

void CourseChatDialog::setMute(bool mute)
{
    qDebug("CourseChatDialog::setMute");
    m_muted = mute;
}

void CourseChatDialog::SetClassMode(int classMode)
{
    qDebug("CourseChatDialog::SetClassMode");
    m_actionShare->setVisible(classMode == BoardClassMode);
}

// Serves as the default receiver of sendChatMsg, so a message goes to the whole room unless the
// call names someone else.
QString CourseChatDialog::currentReceiverId()
{
    return ChatClient::Everybody;
}

int CourseChatDialog::currentReceiverIdext()
{
    qDebug("CourseChatDialog::currentReceiverIdext");
    return -1;
}

// Sees the text edit's keys before the edit does. Returning true consumes a key, and everything
// else goes on to the base class. The keypad's Enter is a different key, Qt::Key_Enter, and is not
// caught here.
bool CourseChatDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == ui->textEdit) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return) {
            // Going through the button respects its state: click() does nothing while it is
            // disabled, yet the Return is still consumed and adds no line break.
            ui->pushButtonSend->click();
            return true;
        }
        // Consumed without effect, so this shortcut does not paste into the text edit. The
        // modifiers must be exactly Ctrl.
        if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CourseChatDialog::on_pushButtonClose_clicked()
{
    qDebug("CourseChatDialog::on_pushButtonClose_clicked");
    // Ends exec() as rejected and hides the panel, so hideEvent takes care of voice and recording.
    reject();
}

void CourseChatDialog::slot_SelfLogin()
{
    qDebug("CourseChatDialog::slot_SelfLogin");
    // Comes before reject() because dialogs that the panel runs have their own event loops, which
    // must end before the panel's exec() can return.
    emit signal_SelfLogin();
    reject();
}

void CourseChatDialog::hideEvent(QHideEvent* event)
{
    // Closed, or put away by the classroom, the panel neither plays nor records. Minimising is neither.
    if (!event->spontaneous()) {
        // Both calls run on each such hide, even if nothing plays or records, so they have to cope
        // with an idle panel.
        slot_voice_stop();
        on_pbVoiceExit_clicked();
    }
    QDialog::hideEvent(event);
}
