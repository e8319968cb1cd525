#include "classroom/participants/UserListForm.h"

#include "classroom/ImageButton.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"
#include "foundation/widgets/Style.h"

#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr char listStyle[] = R"(
    QLabel { color: white; font: 16px "黑体"; }
    QToolTip { border: 0; color: white; background: #1d1d1f; font-size: 12px; }
    #WidgetTop { background: #1d1d1f; border-top-left-radius: 10px; border-top-right-radius: 10px; }
    #WidgetBottom { background: rgb(74, 75, 82); border-bottom-left-radius: 10px; border-bottom-right-radius: 10px; }
    #LabelOnlineCount { font-size: 18px; }
    #PButtonClose { border: none; color: white; font: bold 16pt "宋体"; }
    #SAreaUser, #qt_scrollarea_viewport, #SAWContentsUser { background: transparent; border: none; }
)";

constexpr char rowStyle[] = R"(
    #WidgetMain { background: rgb(74, 75, 82); border-top: 1px solid rgb(66, 67, 75); }
    #WidgetMain:hover { background: #333333; }
    #WidgetMain:disabled { background: black; }
    QLabel { color: white; font: 16px "黑体"; }
    #LabelRewardCount { font-size: 18px; }
)";

constexpr int headerHeight = 70;
constexpr int titlesHeight = 40;
constexpr int rowsHeight = 300;
constexpr int margin = 20;

QPushButton* placeImageButton(QWidget* parent, const char* name, const QRect& geometry,
                              const ButtonImages& images)
{
    QPushButton* button = makeImageButton(parent, name, geometry.size(), images);
    button->move(geometry.topLeft());
    return button;
}

} // namespace

UserListForm::UserListForm(QDialog* dialog)
{
    dialog->setObjectName("DialogUserList");
    dialog->setWindowTitle("用户列表");
    dialog->setWindowIcon(QIcon(":/res/homepage/TovaPcClient.png"));
    dialog->setStyleSheet(listStyle + style::slimScrollBars("#9b9b9b"));

    WidgetTop = place<QWidget>(dialog, "WidgetTop", {0, 0, 820, headerHeight});
    LabelOnlineCount = place<QLabel>(WidgetTop, "LabelOnlineCount", {40, 10, 150, 50}, "在线人数 0");
    PButtonAllDown = placeImageButton(WidgetTop, "PButtonAllDown", {330, 15, 50, 40},
                                      {":/res/DialogUserList/全体关闭视频.png"});
    PButtonAllMute = placeImageButton(WidgetTop, "PButtonAllMute", {400, 15, 50, 40},
                                      {":/res/DialogUserList/全体静音.png"});
    PButtonClose = place<QPushButton>(WidgetTop, "PButtonClose", {760, 20, 20, 20}, "×");
    PButtonClose->setFocusPolicy(Qt::NoFocus);

    WidgetBottom = place<QWidget>(dialog, "WidgetBottom", {0, headerHeight, 820, 360});
    const auto title = [this](const char* name, int x, int width, const QString& text) {
        auto* label = place<QLabel>(WidgetBottom, name, {x, 0, width, titlesHeight}, text);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    LabelName = place<QLabel>(WidgetBottom, "LabelName", {40, 0, 190, titlesHeight}, "姓名");
    LabelAuthorize = title("LabelAuthorize", 268, 34, "授权");
    title("LabelCamera", 330, 50, "摄像头");
    title("LabelMicrophone", 400, 50, "麦克风");
    place<QLabel>(WidgetBottom, "LabelReward", {480, 0, 80, titlesHeight}, "奖励");
    LabelHandupCount = title("LabelHandupCount", 600, 110, "申请发言(0)");
    title("LabelForbid", 748, 34, "禁言");

    SAreaUser = place<QScrollArea>(WidgetBottom, "SAreaUser", {margin, titlesHeight, 790, rowsHeight});
    SAreaUser->setWidgetResizable(true);
    SAreaUser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SAWContentsUser = make<QWidget>(nullptr, "SAWContentsUser");
    VLayoutUser = vbox(SAWContentsUser);
    SAreaUser->setWidget(SAWContentsUser);
}

void UserListForm::setCompact(QDialog* dialog, bool compact)
{
    const int width = compact ? 270 : 820;
    const int rowsTop = compact ? 0 : titlesHeight;

    LabelName->setVisible(!compact);
    SAreaUser->setGeometry(margin, rowsTop, width - 30, rowsHeight);
    SAWContentsUser->setFixedWidth(width - 2 * margin);
    PButtonClose->move(width - 60, 20);
    WidgetTop->setFixedWidth(width);
    WidgetBottom->setFixedSize(width, rowsTop + rowsHeight + margin);
    dialog->setFixedSize(width, headerHeight + WidgetBottom->height());
}

WidgetUserForm::WidgetUserForm(QWidget* row)
{
    row->setObjectName("WidgetUser");
    row->setFixedSize(WidgetUser::rowSize);
    row->setStyleSheet(rowStyle);

    auto* WidgetMain = place<QWidget>(row, "WidgetMain", {QPoint(), WidgetUser::rowSize});
    WidgetMain->setAttribute(Qt::WA_Hover);
    LabelHead = place<CircleImageLabel>(WidgetMain, "LabelHead", {20, 10, 40, 40});
    LabelName = place<QLabel>(WidgetMain, "LabelName", {70, 10, 140, 40});
    LabelRewardCount = place<QLabel>(WidgetMain, "LabelRewardCount", {490, 15, 50, 30});
    LabelRewardCount->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    const auto picture = [](const char* name) {
        return name ? QString(":/res/WidgetUser/%1.png").arg(name) : QString();
    };
    const auto button = [&](const char* name, int x, const char* normal, const char* checked = nullptr,
                            const char* disabled = nullptr) {
        return placeImageButton(WidgetMain, name, {x, 15, 30, 30},
                                {picture(normal), {}, picture(checked), picture(disabled)});
    };
    PButtonAuthorize = button("PButtonAuthorize", 250, "未授权", "被授权");
    PButtonCamera = button("PButtonCamera", 320, "无摄像", "有摄像", "摄像头损坏");
    PButtonMicrophone = button("PButtonMicrophone", 390, "未开启麦克风", "开启麦克风", "麦克风损坏");
    PButtonReward = button("PButtonReward", 460, "奖励");
    PButtonHandUp = button("PButtonHandUp", 620, "申请发言", "发言中");
    PButtonForbid = button("PButtonForbid", 730, "被禁言", "允许发言");

    PButtonAuthorize->setToolTip("授权");
    PButtonHandUp->setEnabled(false); // It only shows the hand.
}
