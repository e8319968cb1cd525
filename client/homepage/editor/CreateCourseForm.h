// The widgets of the course editor: the fields on the left, the poster on the right.
#pragma once

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class widgetImageCut;

class CreateCourseForm
{
public:
    /// A date that is shown and the button that picks it.
    struct DateField {
        QLineEdit* edit;
        QPushButton* button;
    };

    explicit CreateCourseForm(QWidget* page);

    QLineEdit* LEditCName;
    QLineEdit* LEditCourseNumber;
    QLineEdit* LEditTiPassword;
    QRadioButton* radioStudentNoCode;
    QRadioButton* radioStudentCode;
    QLineEdit* LEditStudentCode;
    DateField startDate;
    DateField endDate;

    QStackedWidget* stackedWidget; ///< Shows one of the next two.
    QComboBox* cb_ClassroomType;
    QLineEdit* le_ClassroomType;

    QRadioButton* radioButtonForFree;
    QRadioButton* radioButtonForMoney;
    QPushButton* pbSponsoredLinks;
    QDoubleSpinBox* DSBoxCPrice;
    QDoubleSpinBox* DSBoxAPrice;
    QWidgetList paidModeWidgets;

    QPushButton* PButtonUploadPoster;
    QPushButton* pushButtonDown;
    QPushButton* pushButtonAdd;
    widgetImageCut* WidgetPC;
    QLabel* labelDefaultPoster; ///< Lies on `WidgetPC` while that has no picture.

    QPushButton* PButtonCancel;
    QPushButton* PButtonOk;

private:
    void buildNameAndCodes(QWidget* body);
    void buildSchedule(QWidget* body);
    void buildPrices(QWidget* body);
    void buildPoster(QWidget* body);
};
