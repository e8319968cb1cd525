#include "foundation/update/DialogUpdateTip.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace {

/// Release notes may be written in HTML. They load nothing, neither from a file or a share nor from the
/// network: a picture that they name stays empty.
class NotesDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString answerStyle(const QString& picture, const QString& textColor)
{
    // The lower part of the picture is the button's shadow.
    return style::pictureButton(picture) +
           style::rule("QAbstractButton", style::text(14, textColor) + "padding-bottom:10px;");
}

} // namespace

DialogUpdateTip::DialogUpdateTip(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Tova升级");
    setFixedSize(322, 384);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    makeFrameless(this, this);

    auto* side = place(this, "widgetSide", rect());
    side->setStyleSheet(style::rule("#widgetSide", style::picture(":/res/login/update_background.png")));
    styled(place<QLabel>(side, "label", {30, 28, 140, 26}, "发现新版本"),
           style::text(21, "white") + "font-weight:bold;");
    labelVersion = styled(place<QLabel>(side, "labelVersion", {30, 60, 111, 16}), style::text(14, "white"));

    textEdit = place<QTextEdit>(side, "textEdit", {30, 160, 261, 131});
    textEdit->setStyleSheet(style::rule("QTextEdit", style::text(14, "#666666") + style::fill("white")) +
                            style::slimScrollBars());
    textEdit->setDocument(new NotesDocument(textEdit));
    textEdit->setReadOnly(true); // which also leaves links inert

    auto* btnOK = place<QPushButton>(side, "btnOK", {163, 297, 130, 61}, "立即升级");
    btnOK->setStyleSheet(answerStyle(":/res/login/updateComfrim.png", "white"));
    auto* btnCancel = place<QPushButton>(side, "btnCancel", {24, 297, 130, 61}, "稍后提示");
    btnCancel->setStyleSheet(answerStyle(":/res/login/updateCancel.png", "#666666"));
    auto* btnClose = place<QPushButton>(side, "btnClose", {267, 25, 27, 27});
    btnClose->setStyleSheet(style::pictureButton(":/res/login/close.png"));

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* button : {btnCancel, btnClose})
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogUpdateTip::slot_VerInfo(const QString& strVer, const QString& strDescl)
{
    labelVersion->setText("V" + strVer);
    textEdit->setText(strDescl); // rich or plain, as the text itself looks
}
