#include "account/AccountFields.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace field {

QValidator* validator(const QString& pattern, QObject* owner)
{
    return new QRegularExpressionValidator(QRegularExpression(pattern), owner);
}

QLineEdit* underlined(QWidget* parent, const QString& name, const QRect& geometry, const QString& placeholder,
                      int maxLength, const QString& pattern)
{
    auto* edit = place<QLineEdit>(parent, name, geometry);
    edit->setStyleSheet(style::rule("QLineEdit", style::font(14) + style::fill("transparent") +
                                                     "border-bottom:1px solid #EAEAEA;") +
                        style::rule("QLineEdit:focus", "border-bottom-color:#2d9dff;"));
    // A colour in the style sheet would be the placeholder's too.
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Text, QColor("#666666"));
    colors.setColor(QPalette::PlaceholderText, QColor("#9fa0a0"));
    edit->setPalette(colors);
    edit->setPlaceholderText(placeholder);
    edit->setMaxLength(maxLength);
    if (!pattern.isEmpty())
        edit->setValidator(validator(pattern, edit));
    return edit;
}

QLineEdit* newPassword(QWidget* parent, const QRect& geometry)
{
    QLineEdit* edit = underlined(parent, "lineEditInputPassword", geometry,
                                 "请输入6-20位数字或字母组成的密码", maxPasswordLength, lettersAndDigits);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QString checkBoxStyle(const QString& textColor)
{
    return style::rule("QCheckBox", style::text(12, textColor) + "outline:none;") +
           style::rule("QCheckBox:focus", "color:#2d9dff;") +
           style::rule("QCheckBox::indicator",
                       "width:14px;height:14px;" + style::picture(":/res/login/unchecked.png")) +
           style::rule("QCheckBox::indicator:checked", style::picture(":/res/login/checked.png"));
}

void setTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

std::optional<QString> phoneError(const QString& phone)
{
    if (phone.trimmed().isEmpty())
        return "手机号不能为空";
    if (phone.trimmed().size() != phoneLength)
        return "手机号有误";
    return std::nullopt;
}

} // namespace field
