// The widgets of a video tile, which owns them. All but the picture start hidden.
#pragma once

class LabelPixmap;
class QLabel;
class QPushButton;
class QWidget;

struct WidgetMediaForm {
    explicit WidgetMediaForm(QWidget* tile);

    /// Name and marks along the top of the picture, buttons along its bottom.
    void layOutAsSideTile();
    /// Everything in one bar at the bottom, on the outer side of the tile at `position` (1 to 4).
    void layOutAsBigTile(int position);

    void showHandUp(bool raised);
    void shadeButtonBar(bool shaded);

    LabelPixmap* LPixmapVideo;
    QWidget* WidgetTop;
    QWidget* WidgetTopHave;
    QWidget* WidgetBottom;
    QLabel* LabelName;
    QLabel* LabelHandUp;
    QLabel* LabelTrophy;
    QLabel* LabelTrophyNumber;
    QPushButton* PButtonCloseAllVideo;
    QPushButton* PButtonCloseAllAudio;
    QPushButton* PButtonCloseVideo;
    QPushButton* PButtonCloseAudio;
    QPushButton* PButtonAuthorize;
    QPushButton* PButtonTrophy;

private:
    void buildLabels();
    void buildButtons();
};
