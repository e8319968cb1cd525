#pragma once

#include "classroom/ClassroomTypes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

class LabelPixmap;
class QDialog;
class WidgetBlackboard;

/// The widgets of the classroom window, which owns them: the side list on the left, a stack of pages beside
/// it, and bars and pop-ups that float above both. They start as they look before the room is joined.
struct ClassroomForm {
    static constexpr int sideListWidth = 250;
    static constexpr int barHeight = 40;

    explicit ClassroomForm(QDialog* window);

    // States that take more than one call to show.
    void showScene(Scene scene);
    /// Also enables the button, which is disabled while a start or stop is on its way.
    void showClassRunning(bool running);
    void showNetworkPicture(const QString& name);

    // The side list
    QWidget* WidgetMediaAll;
    QPushButton* PButtonMediaUp;
    QScrollArea* SAreaMedia;
    QWidget* SAWContentsMedia;
    QVBoxLayout* VLayoutMedia;
    QPushButton* PButtonMediaDown;
    QPushButton* PButtonMediaHideShow;

    // The pages
    QStackedWidget* SWidget;
    QWidget* SWPageNone;
    WidgetBlackboard* SWPageBlackboard;
    QWidget* SWPageTeaching;
    QWidget* SWPageMediaPlay;

    // The page of a shared media file
    LabelPixmap* LPMP;
    QWidget* WidgetMPOperate;
    QSlider* SliderMPProgress;
    QPushButton* PButtonMPPlayPause;
    QPushButton* PButtonCloseShareVA;
    QLabel* LabelMPTime;

    // Floating above the pages
    QLabel* LabelTrophyTip;
    QLabel* LabelLaser;

    // The pop-ups of the bottom bar
    QWidget* WidgetPen;
    std::array<QPushButton*, 4> PButtonPenWidth;
    std::array<QPushButton*, 12> PButtonPenColor;
    QWidget* WidgetWords;
    std::array<QPushButton*, 4> PButtonWordsFont;
    std::array<QPushButton*, 12> PButtonWordsColor;
    QWidget* WidgetCut;
    QPushButton* PButtonCutNormal;
    QPushButton* PButtonCutHide;
    QWidget* WidgetVolumeControl;
    QSlider* verticalSlider;

    // The top bar, from left to right
    QWidget* WidgetTopUnder;
    QWidget* WidgetTop;
    QLabel* LabelNetStatus;
    QLabel* LabelTopSplit1;
    QPushButton* PButtonMode;
    QPushButton* PButtonStartStop;
    QLabel* LabelTopSplit2;
    QStackedWidget* SWidgetRecord;
    QWidget* PageRecord;
    QLabel* LabelRecord;
    QWidget* PageRecording;
    QLabel* LabelRecording;
    QLabel* LabelTopSplit3;
    QStackedWidget* sWidgetHandup;
    QWidget* pHandup;
    QPushButton* PButtonHandup;
    QWidget* pHanduping;
    QLabel* LabelHanduping;
    QWidget* pHandupCount;
    QLabel* LabelHandup;
    QLabel* LabelHandupCount;
    QLabel* LabelTopSplit4;
    QPushButton* PButtonUserList;
    QLabel* LabelTopSplit5;
    QPushButton* PButtonSet;
    QLabel* LabelTopSplit6;
    QLabel* LabelDuration;
    QLabel* LabelTopSplit7;
    QPushButton* PButtonMinimize;
    QPushButton* PButtonClose;

    // The bottom bar, from left to right
    QWidget* widgetBottomUnder;
    QWidget* WidgetBottom;
    QWidget* WidgetBottomPicture;
    QPushButton* PButtonAdaptOriginal;
    QPushButton* PButtonDrag;
    QPushButton* PButtonRotate;
    QPushButton* PButtonPrev;
    QComboBox* CBoxPages;
    QPushButton* PButtonNext;
    QLabel* LabelBottomSplit1;
    QWidget* WidgetBottomOpetate_1;
    QPushButton* PButtonBlackboard;
    QPushButton* PButtonShareDesktop;
    QPushButton* PButtonCloud;
    QPushButton* PButtonSharePicture;
    QPushButton* PButtonCut;
    QLabel* LabelBottomSplit2;
    QWidget* WidgetBottomOpetate_2;
    QPushButton* PButtonPen;
    QPushButton* PButtonWords;
    QPushButton* PButtonLaser;
    QPushButton* PButtonRevoke;
    QPushButton* PButtonClear;
    QLabel* LabelBottomSplit3;
    QPushButton* PButtonAnswerMachine;
    QLabel* LabelBottomSplit4;
    QPushButton* PButtonAnswer;
    QLabel* LabelBottomSplit5;
    QPushButton* pbMute;

private:
    void buildSideList(QDialog* window);
    void buildPages(QDialog* window);
    void buildMediaPage();
    void buildFloatingLabels(QDialog* window);
    void buildPopUps(QDialog* window);
    void buildTopBar(QDialog* window);
    void buildRecordControl();
    void buildHandUpControl();
    void buildBottomBar(QDialog* window);
    void buildPictureTools();
    void buildSharingTools();
    void buildDrawingTools();
};

/// Shows or hides several widgets at once.
void setAllVisible(std::initializer_list<QWidget*> widgets, bool visible);
