#include "chat/panel/CourseChatForm.h"

#include "chat/panel/ChatMsgListView.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

const char panelStyle[] = R"(
    #widgetTop { background: rgb(74, 75, 82); border-top-left-radius: 8px; border-top-right-radius: 8px; }
    #pushButtonClose { font: bold 16pt "宋体"; color: white; background: transparent; border: none; }
    #pageMsgDisplay, #pageLogo { background: rgb(74, 75, 82); }
    #pushButtonMoreMsg { font: 14px "黑体"; color: rgb(0, 170, 255); background: transparent; border: none; }
    #pushButtonMoreMsg:disabled { color: #666666; }
    #widgetVoiceChat { background: white; }
    #widgetVoiceChat QLabel { font: 14px "黑体"; color: #666666; }
    #widgetVoiceChat QPushButton {
        font: 14px "黑体"; color: #0E9CFF; background: white; border: 1px solid #0E9CFF; border-radius: 4px; }
    #widgetVoiceChat QPushButton:hover { background: #eaf6ff; }
    #widgetToolBar { background: rgb(42, 43, 50); }
    #widgetEditMsg {
        background: rgb(249, 249, 249); border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }
    #textEdit { font: 14px "黑体"; color: #666666; background: transparent; border: none; }
    #label { background: #666666; }
    QMenu { background: white; border: 1px solid #d8dce2; padding: 4px 0; }
    QMenu::item { font: 13px "黑体"; color: #333333; padding: 6px 24px; }
    QMenu::item:selected { color: white; background: #2d9dff; })";

// The rows are styled from here: a sheet of their own would be parsed again for each message.
const char listStyle[] = R"(
    QListWidget { background: rgb(74, 75, 82); border: none; outline: none; }
    QListWidget QScrollBar:vertical { width: 8px; }
    QListWidget::item { border: none; background: transparent; }
    QListWidget::item:selected { background: rgb(100, 100, 100); }
    #labelTime, #labelTime_2 { font: 14px "黑体"; color: #999999; }
    #labelHead, #labelHead_2 { border-radius: 20px; background-color: rgb(159, 159, 159); }
    #labelName, #labelName_2 { font: 14px "黑体"; color: white; }
    #labelText, #labelText_2 { font: 12px "黑体"; color: white; }
    #labelImage, #labelImage_2 {
        font: 12px "黑体"; color: #555555; background-color: rgb(200, 200, 200); border-radius: 8px; }
    #labelInfo { font: 11pt "黑体"; color: #b8babf; })";

QString chatPicture(const QString& name)
{
    return ":/res/classroom/chat/" + name + ".png";
}

QPushButton* toolButton(QWidget* bar, const QString& name, const QString& toolTip, const QString& picture,
                        const QString& checkedPicture = {})
{
    auto* button = sized<QPushButton>(bar, name, {20, 20});
    button->setToolTip(toolTip);
    button->setCheckable(!checkedPicture.isEmpty());
    button->setStyleSheet(
        style::pictureButton(chatPicture(picture), chatPicture(picture + "_hover"),
                             button->isCheckable() ? chatPicture(checkedPicture) : QString()));
    return button;
}

} // namespace

CourseChatForm::CourseChatForm(QWidget* panel)
{
    panel->setObjectName("CourseChatDialog");
    // Without a window type among its flags, a dialog that has a parent lies inside that parent.
    panel->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->setStyleSheet(style::slimScrollBars("#cccccc") + panelStyle + listStyle);
    panel->resize(354, 550);

    QWidget* topBar = buildTopBar(panel);
    vbox(
        panel,
        {topBar, {buildPages(panel), 1}, buildRecordingStrip(panel), buildToolBar(panel), buildInput(panel)});
    makeFrameless(panel, topBar);

    // The keyboard stays with the input.
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
    }
    panel->setFocusProxy(textEdit);
}

QWidget* CourseChatForm::buildTopBar(QWidget* panel)
{
    QWidget* bar = sized(panel, "widgetTop", {0, 40});
    pushButtonClose = place<QPushButton>(bar, "pushButtonClose", {315, 10, 17, 17}, "×");
    return bar;
}

QWidget* CourseChatForm::buildPages(QWidget* panel)
{
    stackedWidget = make<QStackedWidget>(panel, "stackedWidget");

    pageMsgDisplay = make(stackedWidget, "pageMsgDisplay");
    pushButtonMoreMsg = sized<QPushButton>(pageMsgDisplay, "pushButtonMoreMsg", {0, 20}, "查看更多消息");
    pushButtonMoreMsg->hide();
    listWidgetMsgDisplay = make<ChatMsgListView>(pageMsgDisplay, "listWidgetMsgDisplay");
    listWidgetMsgDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    listWidgetMsgDisplay->setFocusPolicy(Qt::NoFocus);
    vbox(pageMsgDisplay, {pushButtonMoreMsg, listWidgetMsgDisplay});
    messageMenu = make<QMenu>(panel, "messageMenu");

    pageLogo = make(stackedWidget, "pageLogo");
    styled(place<QLabel>(pageLogo, "labelLogo", {110, 140, 144, 70}),
           style::picture(":/res/revise/ChatPlaceholder.png"));

    stackedWidget->addWidget(pageMsgDisplay);
    stackedWidget->addWidget(pageLogo);
    return stackedWidget;
}

QWidget* CourseChatForm::buildRecordingStrip(QWidget* panel)
{
    widgetVoiceChat = sized(panel, "widgetVoiceChat", {0, 48});
    auto* icon = styled(sized<QLabel>(widgetVoiceChat, "label_2", {20, 20}),
                        style::picture(chatPicture("voice_hover")));
    auto* caption = make<QLabel>(widgetVoiceChat, "label_3", "正在录音…");
    labelDuration = make<QLabel>(widgetVoiceChat, "labelDuration");
    pbVoiceSend = sized<QPushButton>(widgetVoiceChat, "pbVoiceSend", {58, 30}, "发送");
    pbVoiceExit = sized<QPushButton>(widgetVoiceChat, "pbVoiceExit", {58, 30}, "取消");
    hbox(widgetVoiceChat, {icon, caption, labelDuration, stretch(), pbVoiceSend, pbVoiceExit}, {10, 0, 10, 0},
         8);
    widgetVoiceChat->hide();
    return widgetVoiceChat;
}

QWidget* CourseChatForm::buildToolBar(QWidget* panel)
{
    QWidget* bar = sized(panel, "widgetToolBar", {0, 48});
    PButtonPicture = toolButton(bar, "PButtonPicture", "图片", "image");
    PButtonCut = toolButton(bar, "PButtonCut", "剪切", "cutting");
    PButtonVoice = toolButton(bar, "PButtonVoice", "语音", "voice");
    QPushButton* accurate = toolButton(bar, "PButtonAccurate", "精准查看", "search_msg", "search_msg_hover");
    PButtonClearDisplay = toolButton(bar, "PButtonClearDisplay", "清空", "clear");
    PButtonLock = toolButton(bar, "PButtonLock", "消息锁定", "unlock", "lock");
    hbox(bar,
         {PButtonPicture, PButtonCut, PButtonVoice, stretch(), accurate, PButtonClearDisplay, PButtonLock},
         {10, 0, 10, 0}, 10);
    accurate->hide();
    return bar;
}

QWidget* CourseChatForm::buildInput(QWidget* panel)
{
    QWidget* input = sized(panel, "widgetEditMsg", {0, 60});
    textEdit = sized<QTextEdit>(input, "textEdit", {0, 44});
    textEdit->setPlaceholderText("讨论形式可以为文字、图片、语音");
    textEdit->setAcceptRichText(false);
    textEdit->setContextMenuPolicy(Qt::NoContextMenu);

    pushButtonSend = sized<QPushButton>(input, "pushButtonSend", {68, 36}, "发送");
    pushButtonSend->setStyleSheet(style::filledButton("#02C7FE", 14, 3));
    pushButtonSend->setShortcut(Qt::Key_Return);

    hbox(input, {{textEdit, 1, Qt::AlignBottom}, sized<QLabel>(input, "label", {1, 36}), pushButtonSend},
         {10, 0, 10, 0}, 10);
    return input;
}
