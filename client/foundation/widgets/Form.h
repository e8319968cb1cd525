// The vocabulary that forms are written in: named widgets, placed by hand or arranged in boxes.
#pragma once

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>

#include <type_traits>

/// A named child of `parent`. A label shows its text as plain text, whoever wrote it.
template <class T = QWidget>
T* make(QWidget* parent, const QString& name)
{
    auto* widget = new T(parent);
    widget->setObjectName(name);
    if constexpr (std::is_base_of_v<QLabel, T>)
        widget->setTextFormat(Qt::PlainText);
    return widget;
}

template <class T>
T* make(QWidget* parent, const QString& name, const QString& text)
{
    auto* widget = make<T>(parent, name);
    widget->setText(text);
    return widget;
}

/// As make(), at a given place in its parent.
template <class T = QWidget, class... Text>
T* place(QWidget* parent, const QString& name, const QRect& geometry, const Text&... text)
{
    auto* widget = make<T>(parent, name, text...);
    widget->setGeometry(geometry);
    return widget;
}

/// As make(), with a fixed size, for use in a box. A side given as 0 stays free.
template <class T = QWidget, class... Text>
T* sized(QWidget* parent, const QString& name, const QSize& size, const Text&... text)
{
    auto* widget = make<T>(parent, name, text...);
    if (size.width() > 0)
        widget->setFixedWidth(size.width());
    if (size.height() > 0)
        widget->setFixedHeight(size.height());
    return widget;
}

/// Gives the widget a style sheet and hands it on.
template <class T>
T* styled(T* widget, const QString& styleSheet)
{
    widget->setStyleSheet(styleSheet);
    return widget;
}

/// Keeps Enter from pressing whichever of these buttons came first or was clicked last, as in a dialog it
/// would.
void clearAutoDefaults(QWidget* buttonsParent);

/// Connects the click of each button to its slot of `receiver`.
template <class Receiver>
void connectClicks(Receiver* receiver,
                   std::initializer_list<std::pair<QAbstractButton*, void (Receiver::*)()>> clicks)
{
    for (const auto& [button, slot] : clicks)
        QObject::connect(button, &QAbstractButton::clicked, receiver, slot);
}

/// One entry of a box: a widget, another box, stretch() or gap().
struct BoxItem {
    BoxItem(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {})
        : widget(widget), stretch(stretch), alignment(alignment)
    {}
    BoxItem(QLayout* layout, int stretch = 0) : layout(layout), stretch(stretch) {}
    BoxItem() = default;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    int gap = 0;
    Qt::Alignment alignment;
};

BoxItem stretch(int factor = 1);
BoxItem gap(int pixels);

/// Lays `items` out in `owner`, or in a box for use inside another when `owner` is null.
QHBoxLayout* hbox(QWidget* owner, std::initializer_list<BoxItem> items = {}, QMargins margins = {},
                  int spacing = 0);
QVBoxLayout* vbox(QWidget* owner, std::initializer_list<BoxItem> items = {}, QMargins margins = {},
                  int spacing = 0);
