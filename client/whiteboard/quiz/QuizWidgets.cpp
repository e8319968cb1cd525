/*
 * Draws the picture, the option buttons and the bar chart of a quiz, and assembles the frame and
 * the choice page around them. The picture and the chart keep a copy of what they are given and
 * ask for a repaint, so all drawing happens in paintEvent from stored values. Buttons and chart
 * columns both follow quiz::options, the same text by which answers are normalized.
 */
#include "whiteboard/quiz/QuizWidgets.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The largest size of a quiz dialog; buildFrame cuts it down to what the screen has free.
constexpr QSize dialogSize(960, 680);

QFont fontOfSize(int pixels)
{
    QFont font("黑体");
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QuestionPicture::QuestionPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The placeholder is replaced on each call, so leaving it out brings back the default text, even
// if an earlier call set another.
void QuestionPicture::setPicture(const QPixmap& picture, const QString& placeholder)
{
    m_picture = picture;
    m_placeholder = placeholder;
    update();
}

void QuestionPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor("#1d1d1f"));
    if (m_picture.isNull()) {
        painter.setPen(QColor("#999999"));
        painter.setFont(fontOfSize(16));
        painter.drawText(rect(), Qt::AlignCenter, m_placeholder);
        return;
    }
    // Scaling to device pixels keeps the picture sharp on a dense screen; the target rectangle is
    // then converted back to widget units. In a widget of 600 by 400 at ratio 2, a square picture
    // is scaled to 800 by 800 and drawn 400 by 400. Small pictures are enlarged as well.
    const QPixmap fitted =
        m_picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QRect place({}, fitted.size() / devicePixelRatioF());
    place.moveCenter(rect().center());
    painter.drawPixmap(place, fitted);
}

OptionButtons::OptionButtons(QWidget* parent) : QWidget(parent)
{
    // The checked rule comes after the hover rule because the later one wins when both apply; the
    // other way round, a chosen button under the pointer would show blue text on blue. The radius
    // is half the button's side, which makes it a circle.
    setStyleSheet(
        style::rule("QPushButton", style::text(20, "#555555") +
                                       "background:white; border:1px solid #c8ccd2; border-radius:22px;") +
        style::rule("QPushButton:hover", "color:#2d9dff; border-color:#2d9dff;") +
        style::rule("QPushButton:checked", "color:white; background:#2d9dff; border-color:#2d9dff;"));
    QHBoxLayout* row = hbox(this, {}, {}, 14);
    for (const QChar option : quiz::options) {
        auto* button = sized<QPushButton>(this, "PButtonOption" + QString(option), {44, 44}, QString(option));
        // The buttons belong to no exclusive group, so each one toggles by itself.
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        // In a dialog, push buttons are auto-default from the start, and Enter could then toggle
        // an option.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
        m_buttons << button;
    }
}

QString OptionButtons::answer() const
{
    QString letters;
    // The buttons stand in the order of quiz::options, so the result has the form of
    // normalizeAnswer and can serve as a Tally's right answer. It is empty when nothing is chosen.
    for (const QPushButton* button : m_buttons) {
        if (button->isChecked())
            letters += button->text();
    }
    return letters;
}

void OptionButtons::clear()
{
    for (QPushButton* button : qAsConst(m_buttons))
        button->setChecked(false);
}

OptionChart::OptionChart(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(170);
}

void OptionChart::setTally(const quiz::Tally& tally)
{
    // This is a copy, so later answers show only after another call.
    m_tally = tally;
    update();
}

void OptionChart::paintEvent(QPaintEvent*)
{
    constexpr int captionHeight = 26;
    constexpr int barWidth = 34;
    constexpr int emptyBarHeight = 2;
    // The caption height is taken off twice, for the letter below the bar and the count above it.
    // At a height of 170 the baseline is at 144 and a full bar is 118 high, which leaves exactly
    // 26 for the count.
    const int baseline = height() - captionHeight;
    const int fullBarHeight = baseline - captionHeight;
    const int columnWidth = width() / quiz::options.size();

    QPainter painter(this);
    painter.setFont(fontOfSize(14));
    painter.fillRect(0, baseline, width(), 1, QColor("#e1e4e8"));
    for (int column = 0; column < quiz::options.size(); ++column) {
        const QChar option = quiz::options[column];
        const int count = m_tally.countOf(option);
        const bool isRight = m_tally.rightAnswer().contains(option);
        const int left = column * columnWidth;
        // Multiplying before dividing keeps the fraction in whole numbers: 3 of 4 answers give 118
        // * 3 / 4 = 88. The divisor is at least 1 for a question without answers, and an option
        // nobody chose still gets a thin bar.
        const int barHeight =
            std::max(emptyBarHeight, fullBarHeight * count / std::max(1, m_tally.answerCount()));
        const int top = baseline - barHeight;

        painter.fillRect(left + (columnWidth - barWidth) / 2, top, barWidth, barHeight,
                         isRight ? QColor(quiz::rightColor) : QColor("#b4bcc6"));
        painter.setPen(isRight ? QColor(quiz::rightColor) : QColor("#666666"));
        painter.drawText(left, top - captionHeight, columnWidth, captionHeight, Qt::AlignCenter,
                         QString("%1人").arg(count));
        painter.drawText(left, baseline, columnWidth, captionHeight, Qt::AlignCenter, option);
    }
}

namespace quiz {

void buildFrame(QDialog* dialog, const QString& title, QWidget* body)
{
    auto* titleBar = sized(dialog, "WidgetTop", {0, 40});
    titleBar->setStyleSheet(style::rule(
        "#WidgetTop", "background:#4b4b53; border-top-left-radius:6px; border-top-right-radius:6px;"));
    auto* titleLabel = styled(make<QLabel>(titleBar, "LabelTitle", title), style::text(15, "white"));
    auto* close = sized<QPushButton>(titleBar, "PButtonClose", {28, 28}, QString("×"));
    close->setStyleSheet(
        style::rule("QPushButton", style::text(20, "white") + style::fill("transparent", 4)) +
        style::rule("QPushButton:hover", "background:#66666f;"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoDefault(false);
    // reject() is virtual, so a dialog that overrides it, as DialogTeacherAnswer does, can ask
    // before it closes.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    hbox(titleBar, {titleLabel, stretch(), close}, {16, 0, 8, 0});

    auto* card = make(dialog, "WidgetCard");
    // The outline keeps the dialog apart from a white page on the board behind it.
    card->setStyleSheet(style::rule("#WidgetCard",
                                    "background:white; border:2px solid #4b4b53; border-top:none;"
                                    "border-bottom-left-radius:6px; border-bottom-right-radius:6px;"));
    vbox(card, {body}, {20, 20, 20, 20});
    vbox(dialog, {titleBar, {card, 1}});

    dialog->setWindowTitle(title);
    // On a screen with 1280 by 600 free, the dialog becomes 960 by 600.
    dialog->setFixedSize(dialogSize.boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    makeFrameless(dialog, titleBar);
    centerOnScreen(dialog);
}

QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = styled(sized<QPushButton>(parent, name, {130, 40}, text), style::primaryButton(15));
    button->setFocusPolicy(Qt::NoFocus);
    // Keeps Enter from triggering the action by accident.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* makeChoicePage(QuestionPicture* picture, const QString& prompt, OptionButtons* options,
                        QPushButton* action)
{
    // The page has no parent yet; the caller must hand it to a container that takes ownership,
    // such as a QStackedWidget.
    auto* page = make(nullptr, "pageChoice");
    auto* promptLabel = styled(make<QLabel>(page, "LabelPrompt", prompt), style::text(15, "#333333"));
    auto* hint = styled(make<QLabel>(page, "LabelHint", "可多选"), style::text(13, "#999999"));
    vbox(page, {{picture, 1}, hbox(nullptr, {promptLabel, options, hint, stretch(), action}, {}, 18)}, {},
         20);
    return page;
}

} // namespace quiz
