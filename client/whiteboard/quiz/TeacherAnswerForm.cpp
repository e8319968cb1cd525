/*
 * Builds the two pages of the teacher's dialog, one for setting the answer and one for following
 * the results, and fills in the latter. Both pages sit in one stack, which the constructor creates
 * first because the widgets are made as its children, and which buildFrame finally places under
 * the title bar. A new answer needs both update methods: showTally replaces the figures and the
 * chart, while addAnswerRow adds to the list.
 */
#include "whiteboard/quiz/TeacherAnswerForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QDialog>
#include <QHeaderView>

namespace {

// These numbers must match the order of the header labels in buildAnswerList and of the texts in
// addAnswerRow.
enum Column { NameColumn, AnswerColumn, VerdictColumn };

/// Adds a large figure above its caption to `row`, and returns the figure.
QLabel* addFigure(QHBoxLayout* row, const QString& name, const QString& caption, const QString& color)
{
    // Both labels start without a parent and get one when the layout that holds them is installed
    // on a page.
    auto* figure = styled(make<QLabel>(nullptr, name), style::text(22, color));
    auto* captionLabel = styled(make<QLabel>(nullptr, name + "Caption", caption), style::text(12, "#999999"));
    row->addLayout(vbox(nullptr, {{figure, 0, Qt::AlignHCenter}, {captionLabel, 0, Qt::AlignHCenter}}), 1);
    return figure;
}

} // namespace

TeacherAnswerForm::TeacherAnswerForm(QDialog* dialog)
{
    dialog->setObjectName("DialogTeacherAnswer");
    stackedWidget = make<QStackedWidget>(dialog, "stackedWidget");
    // A QStackedWidget shows the first page added to it, so this order makes the dialog start with
    // editing.
    buildEditPage();
    buildResultPage();
    quiz::buildFrame(dialog, "答题器", stackedWidget);
}

void TeacherAnswerForm::buildEditPage()
{
    LabelQuestion = make<QuestionPicture>(stackedWidget, "LabelQuestion");
    widgetOptions = make<OptionButtons>(stackedWidget, "widgetOptions");
    PButtonPublish = quiz::makeActionButton(stackedWidget, "PButtonPublish", "发布题目");
    pageEdit = quiz::makeChoicePage(LabelQuestion, "正确答案", widgetOptions, PButtonPublish);
    stackedWidget->addWidget(pageEdit);
}

void TeacherAnswerForm::buildResultPage()
{
    pageResult = make(stackedWidget, "pageResult");
    LabelResultQuestion = make<QuestionPicture>(pageResult, "LabelResultQuestion");
    widgetChart = make<OptionChart>(pageResult, "widgetChart");
    // Has to run before the layouts below, which take in listAnswers.
    buildAnswerList();

    // Style sheets need the colour as text; name() leaves out the alpha part, so 0xff22b573
    // becomes "#22b573".
    const QString green = QColor(quiz::rightColor).name();
    QHBoxLayout* figures = hbox(nullptr);
    LabelRightAnswer = addFigure(figures, "LabelRightAnswer", "正确答案", green);
    LabelAnswerCount = addFigure(figures, "LabelAnswerCount", "已答人数", "#333333");
    LabelRightCount = addFigure(figures, "LabelRightCount", "答对人数", "#333333");
    LabelRightRate = addFigure(figures, "LabelRightRate", "正确率", "#2d9dff");

    LabelState = styled(make<QLabel>(pageResult, "LabelState"), style::text(15, "#666666"));
    PButtonStop = quiz::makeActionButton(pageResult, "PButtonStop", "结束答题");
    // Replaces the style that makeActionButton has set, so that ending the quiz stands out in red.
    PButtonStop->setStyleSheet(style::filledButton(QColor(quiz::wrongColor).name(), 15));
    PButtonDone = quiz::makeActionButton(pageResult, "PButtonDone", "关闭");

    QLayout* question = vbox(nullptr, {{LabelResultQuestion, 1}, figures, widgetChart}, {}, 14);
    QLayout* actions = hbox(nullptr, {LabelState, stretch(), PButtonStop, PButtonDone});
    QLayout* answers = vbox(nullptr, {{listAnswers, 1}, actions}, {}, 16);
    // Only the question's side has a stretch factor, so spare width goes to the picture and the
    // chart, not to the list.
    hbox(pageResult, {{question, 1}, answers}, {}, 20);
    stackedWidget->addWidget(pageResult);
}

void TeacherAnswerForm::buildAnswerList()
{
    listAnswers = sized<QTreeWidget>(pageResult, "listAnswers", {300, 0});
    // The labels also create the three columns, so they must be set before the header's sections
    // are configured.
    listAnswers->setHeaderLabels({"学生", "答案", "结果"});
    listAnswers->setRootIsDecorated(false);
    // Lets the view measure one row instead of all of them, which holds because the style gives
    // every item the same height.
    listAnswers->setUniformRowHeights(true);
    listAnswers->setSelectionMode(QAbstractItemView::NoSelection);
    listAnswers->setFocusPolicy(Qt::NoFocus);

    QHeaderView* header = listAnswers->header();
    header->setSectionsMovable(false);
    // Otherwise the verdict column would be widened to fill the header.
    header->setStretchLastSection(false);
    // This call sets the mode of all sections, so the exception for the names has to follow it.
    // The names get what the other two columns leave: of 300 pixels at most 300 - 84 - 60 = 156.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->resizeSection(AnswerColumn, 84);
    header->resizeSection(VerdictColumn, 60);

    listAnswers->setStyleSheet(
        style::rule("QTreeWidget",
                    style::text(14, "#333333") + "background:white; border:1px solid #e1e4e8;") +
        style::rule("QTreeWidget::item", "height:34px; padding-left:8px; border-bottom:1px solid #f0f2f5;") +
        style::rule("QHeaderView::section",
                    style::text(13, "#666666") + style::fill("#f5f7fa") + "height:34px; padding-left:11px;") +
        style::slimScrollBars());
}

// Everything is set anew from the tally, so a fresh one also resets the display, to 0 answers and
// "0%".
void TeacherAnswerForm::showTally(const quiz::Tally& tally)
{
    LabelRightAnswer->setText(tally.rightAnswer());
    LabelAnswerCount->setNum(tally.answerCount());
    LabelRightCount->setNum(tally.rightCount());
    LabelRightRate->setText(QString::number(tally.rightRate()) + '%');
    widgetChart->setTally(tally);
}

void TeacherAnswerForm::addAnswerRow(const QuizAnswerRecord& record)
{
    // Passing the list as parent appends the row and makes the list its owner, so rows stand in
    // the order of the calls. They stay until listAnswers is cleared, which this form does not do.
    auto* row =
        new QTreeWidgetItem(listAnswers, {record.userName, record.answer, record.right ? "正确" : "错误"});
    row->setForeground(VerdictColumn, QColor(record.right ? quiz::rightColor : quiz::wrongColor));
}
