#pragma once

// The pieces that the two quiz dialogs are made of.

#include "whiteboard/quiz/Quiz.h"

#include <QPixmap>
#include <QWidget>

class QDialog;
class QPushButton;

/// The question's picture, as large as fits, or a line of text in its place.
class QuestionPicture : public QWidget
{
public:
    explicit QuestionPicture(QWidget* parent = nullptr);

    const QPixmap& picture() const { return m_picture; }
    /// `placeholder` is shown when the picture is null.
    void setPicture(const QPixmap& picture, const QString& placeholder = "题目图片加载失败");

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
    QString m_placeholder;
};

/// A row of the options "A" to "F", of which any number can be chosen.
class OptionButtons : public QWidget
{
public:
    explicit OptionButtons(QWidget* parent = nullptr);

    /// The chosen letters in order.
    QString answer() const;
    void clear();

private:
    QVector<QPushButton*> m_buttons;
};

/// A bar for each option, as high as the number of those who chose it.
class OptionChart : public QWidget
{
public:
    explicit OptionChart(QWidget* parent = nullptr);

    void setTally(const quiz::Tally& tally);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    quiz::Tally m_tally;
};

namespace quiz {

inline const QString noAnswerText = "请设置答案！";

constexpr QRgb rightColor = 0xff22b573;
constexpr QRgb wrongColor = 0xfff0524f;

/// Makes `dialog` a frameless window with a title bar, whose close button rejects it, above `body`.
void buildFrame(QDialog* dialog, const QString& title, QWidget* body);

/// The button that takes a quiz to its next step.
QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& text);

/// The page on which options are chosen: the picture above a row of the prompt, the options and the action.
QWidget* makeChoicePage(QuestionPicture* picture, const QString& prompt, OptionButtons* options,
                        QPushButton* action);

} // namespace quiz
