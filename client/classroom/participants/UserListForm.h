#pragma once

class CircleImageLabel;
class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

/// The widgets of the participant list: a header, a line of column titles and the scrolling rows.
struct UserListForm {
    explicit UserListForm(QDialog* dialog);

    /// Narrows the dialog until the rows show head and name only, or gives it its full width.
    void setCompact(QDialog* dialog, bool compact);

    QWidget* WidgetTop;
    QLabel* LabelOnlineCount;
    QPushButton* PButtonAllDown;
    QPushButton* PButtonAllMute;
    QPushButton* PButtonClose;

    QWidget* WidgetBottom;
    QLabel* LabelName;
    QLabel* LabelAuthorize;
    QLabel* LabelHandupCount;
    QScrollArea* SAreaUser;
    QWidget* SAWContentsUser;
    QVBoxLayout* VLayoutUser;
};

/// The widgets of one row, each under its column title.
struct WidgetUserForm {
    explicit WidgetUserForm(QWidget* row);

    CircleImageLabel* LabelHead;
    QLabel* LabelName;
    QPushButton* PButtonAuthorize;
    QPushButton* PButtonCamera;
    QPushButton* PButtonMicrophone;
    QPushButton* PButtonReward;
    QLabel* LabelRewardCount;
    QPushButton* PButtonHandUp;
    QPushButton* PButtonForbid;
};
