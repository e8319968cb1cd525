#pragma once

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QWidget;

/// The widgets of the chat panel, from top to bottom.
struct CourseChatForm {
    explicit CourseChatForm(QWidget* panel);

    QPushButton* pushButtonClose;

    QStackedWidget* stackedWidget;
    QWidget* pageMsgDisplay;
    QPushButton* pushButtonMoreMsg;
    QListWidget* listWidgetMsgDisplay;
    QMenu* messageMenu;
    QWidget* pageLogo;

    QWidget* widgetVoiceChat;
    QLabel* labelDuration;
    QPushButton* pbVoiceSend;
    QPushButton* pbVoiceExit;

    QPushButton* PButtonPicture;
    QPushButton* PButtonCut;
    QPushButton* PButtonVoice;
    QPushButton* PButtonClearDisplay;
    QPushButton* PButtonLock;

    QTextEdit* textEdit;
    QPushButton* pushButtonSend;

private:
    QWidget* buildTopBar(QWidget* panel);
    QWidget* buildPages(QWidget* panel);
    QWidget* buildRecordingStrip(QWidget* panel);
    QWidget* buildToolBar(QWidget* panel);
    QWidget* buildInput(QWidget* panel);
};
