// A button, a line edit and a label that cut their text to a width with "..." and keep all of it as tool tip.
#pragma once

#include "foundation/gates/SafeText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

/// `text`, cut so that it leaves the room of two dots in `maxWidth`.
QString cutToWidth(const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf);

template <class Base>
class ElidedWidget : public Base
{
public:
    explicit ElidedWidget(QWidget* parent = nullptr) : Base(parent) {}

    void setElidedText(const QString& text, int maxWidth)
    {
        QString shownText =
            cutToWidth(text, maxWidth, [this](const QString& part) { return textWidth(part); });
        this->setToolTip(shownText == text ? QString() : plainToolTip(text));
        if constexpr (std::is_base_of_v<QAbstractButton, Base>)
            shownText.replace('&', "&&"); // or it would mark a shortcut
        if constexpr (std::is_base_of_v<QLabel, Base>)
            this->setTextFormat(Qt::PlainText);
        this->setText(shownText);
    }

    int textWidth(const QString& text) const
    {
        this->ensurePolished(); // the font may come from a style sheet
        return this->fontMetrics().boundingRect(text).width();
    }
};

using PushButtonSubLength = ElidedWidget<QPushButton>;
using lineEditSubLength = ElidedWidget<QLineEdit>;
using QLabelSubLength = ElidedWidget<QLabel>;
