/*
 * Gives the dialog direct access to its widgets, which are spread over an editing page and a
 * result page in one stack.
 */
#pragma once

#include "whiteboard/quiz/QuizWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

/// The widgets of the teacher's quiz dialog, which owns them.
struct TeacherAnswerForm {
    // The pointers below have no initial values; the build methods called here set them all.
    explicit TeacherAnswerForm(QDialog* dialog);

    void showTally(const quiz::Tally& tally);
    // Leaves the figures alone; those change through showTally.
    void addAnswerRow(const QuizAnswerRecord& record);

    QStackedWidget* stackedWidget;

    QWidget* pageEdit;
    QuestionPicture* LabelQuestion;
    OptionButtons* widgetOptions;
    QPushButton* PButtonPublish;

    QWidget* pageResult;
    QuestionPicture* LabelResultQuestion;
    OptionChart* widgetChart;
    QTreeWidget* listAnswers;
    QLabel* LabelState;
    QLabel* LabelRightAnswer;
    QLabel* LabelAnswerCount;
    QLabel* LabelRightCount;
    QLabel* LabelRightRate;
    QPushButton* PButtonStop;
    QPushButton* PButtonDone;

private:
    void buildEditPage();
    void buildResultPage();
    void buildAnswerList();
};
