#include "WidgetPath.h"

#include <QApplication>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

namespace inspector {
namespace {

struct Step {
    QString name;
    QString text;
    bool checked;
};

QList<Step> parse(const QString& path)
{
    static const QRegularExpression pattern(R"((\w+)(?:\[([^\]]*)\])?(:checked)?)");
    QList<Step> steps;
    for (auto matches = pattern.globalMatch(path); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        steps << Step{match.captured(1), match.captured(2), match.capturedLength(3) > 0};
    }
    return steps;
}

bool fits(const QWidget* widget, const Step& step)
{
    if (!widget->isVisible())
        return false;
    if (widget->objectName() != step.name && widget->metaObject()->className() != step.name)
        return false;
    if (step.checked && !widget->property("checked").toBool())
        return false;
    return step.text.isEmpty() || readableText(widget).contains(step.text);
}

QWidget* findAmong(const QWidgetList& candidates, const QList<Step>& steps)
{
    for (QWidget* widget : candidates) {
        if (!fits(widget, steps.first()))
            continue;
        if (steps.size() == 1)
            return widget;
        if (QWidget* found = findAmong(widget->findChildren<QWidget*>(), steps.mid(1)))
            return found;
    }
    return nullptr;
}

QStringList textsOf(const QWidget* widget)
{
    QStringList texts;
    for (const char* property : {"text", "plainText", "currentText"})
        texts << widget->property(property).toString();
    for (const QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            texts << textsOf(child);
    }
    texts.removeAll({});
    return texts;
}

} // namespace

QWidget* findWidget(const QString& path)
{
    const QList<Step> steps = parse(path);
    return steps.isEmpty() ? nullptr : findAmong(QApplication::allWidgets(), steps);
}

QString readableText(const QWidget* widget)
{
    return textsOf(widget).join('\n');
}

} // namespace inspector
