// The top bar and the bottom tool bar. Each is as wide as what it shows, centred in a transparent carrier.

#include "classroom/ClassroomForm.h"

#include "classroom/ImageButton.h"
#include "foundation/widgets/Form.h"

#include <QDialog>
#include <QListView>
#include <QMovie>

namespace {

// The # selectors match object names, so the names handed to the builders below belong to this
// sheet: renaming a widget there drops its rule without an error. The sheet is set on the carrier
// and reaches everything inside it.
constexpr char barStyle[] = R"(
    #WidgetTop, #WidgetBottom { background: rgba(0, 0, 0, 0.6); border-radius: 20px; }
    QToolTip { border: 0; color: white; background: #1d1d1f; font-size: 12px; }
    QLabel[separator="true"] { background: rgb(53, 52, 52); }
    #LabelRecord { image: url(:/res/ClassroomDialog/录制直播.png); }
    #LabelHanduping { border-image: url(:/res/ClassroomDialog/处于发言中.png); }
    #LabelHandupCount { color: rgb(255, 255, 0); }
    #LabelDuration { font: 18px "黑体"; color: rgb(30, 222, 110); }
    #PButtonHandup:hover { background: rgb(59, 60, 66); }
    #PButtonUserList:hover, #PButtonSet:hover { background: rgb(77, 77, 77); }
    #PButtonMinimize { border: none; color: white; font: 12px "黑体"; }
    #PButtonClose { border: none; color: white; font: 17px "黑体"; }
)";

// Set on the combo box itself; its drop-down list takes the QAbstractItemView rules. The ::item
// rules count on the list view that buildPictureTools installs.
constexpr char pageBoxStyle[] = R"(
    QComboBox { font: 14px "黑体"; color: #b1b1b1; background: #272727; border-radius: 4px; padding-left: 12px; }
    QComboBox::drop-down { width: 25px; border: none; background: transparent; }
    QComboBox::down-arrow { width: 12px; height: 12px; image: url(:/res/classroom/pagearrowup.png); }
    QAbstractItemView { font: 14px "黑体"; color: #b1b1b1; background: #272727; border: none; outline: 0; }
    QAbstractItemView::item { height: 18px; }
    QAbstractItemView::item:selected { color: white; background: #2d9dff; }
    QScrollBar:vertical { width: 8px; background: #474747; }
    QScrollBar::handle:vertical { background: #cacaca; border-radius: 4px; min-height: 16px; }
    QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
    QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";

constexpr QSize iconSize(24, 24);

QString picture(const char* name)
{
    // Covers one folder only: picture("userlist") gives ":/res/ClassroomDialog/userlist.png".
    // Pictures under :/res/classroom have to be written out in full.
    return QString(":/res/ClassroomDialog/%1.png").arg(name);
}

/// The pictures of a button that does something once.
ButtonImages action(const char* normal, const char* hover)
{
    // The checked picture stays empty, which makeImageButton reads as "not checkable".
    return {picture(normal), picture(hover)};
}

/// The pictures of a button that stays lit while it is on.
ButtonImages toggle(const char* normal, const char* lit)
{
    // The third picture is what makes the button checkable; the lit one also serves for hovering.
    return {picture(normal), picture(lit), picture(lit)};
}

/// Appends widgets to one horizontal run of a bar.
class Run
{
public:
    /// A run that is the whole of `widget`.
    Run(QWidget* widget, int spacing) : m_parent(widget), m_layout(hbox(widget))
    {
        // A widget holds a single layout, so a further stretch inside the same widget has to come
        // from the other constructor.
        m_layout->setSpacing(spacing);
    }

    /// A stretch of `outer` with a spacing of its own.
    Run(const Run& outer, int spacing) : m_parent(outer.m_parent), m_layout(new QHBoxLayout)
    {
        m_layout->setSpacing(spacing);
        // The stretch takes its place in `outer` now: widgets added to `outer` later come after
        // it, even if the stretch is filled last. While all its widgets are hidden it counts as
        // empty and takes no spacing.
        outer.m_layout->addLayout(m_layout);
    }

    template <typename Widget>
    Widget* add(const char* name, const QSize& fixedSize = {}) const
    {
        auto* widget = make<Widget>(m_parent, name);
        // The default QSize is -1 by -1 and so not valid, which leaves the widget at the size its
        // content asks for.
        if (fixedSize.isValid())
            widget->setFixedSize(fixedSize);
        m_layout->addWidget(widget, 0, Qt::AlignCenter);
        return widget;
    }

    QLabel* separator(const char* name) const
    {
        auto* line = add<QLabel>(name, {1, 23});
        // The sheet's separator rule is matched when Qt first polishes the line. A property
        // changed after that would need a new polish to show.
        line->setProperty("separator", true);
        return line;
    }

    QPushButton* button(const char* name, const ButtonImages& images, const QString& toolTip = {},
                        const QSize& size = iconSize) const
    {
        QPushButton* button = makeImageButton(m_parent, name, size, images);
        // Empty text means no tool tip. PButtonMode and PButtonStartStop begin that way and get
        // theirs from showScene and showClassRunning.
        button->setToolTip(toolTip);
        m_layout->addWidget(button, 0, Qt::AlignCenter);
        return button;
    }

    QPushButton* keyedButton(const char* name, const ButtonImages& images, const QString& toolTip,
                             const QString& keys) const
    {
        // "笔" with "Ctrl+P" reads "笔（Ctrl+P）".
        QPushButton* keyed = button(name, images, QString("%1（%2）").arg(toolTip, keys));
        // ToolBars::clickToolFor compares pressed keys with this shortcut. Calling setText on the
        // button later would overwrite it, since Qt derives a shortcut from the text.
        keyed->setShortcut(keys);
        return keyed;
    }

    QPushButton* textButton(const char* name, const QString& text) const
    {
        auto* button = add<QPushButton>(name, iconSize);
        button->setText(text);
        // A click leaves the keyboard focus where it was, as with the picture buttons.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

private:
    // The parent of every widget added. A nested run shares it with its outer run, because a
    // layout cannot be a widget's parent.
    QWidget* m_parent;
    // Owned by the widget or by the outer layout, not by the run. That is why a temporary Run is
    // enough to fill a page.
    QHBoxLayout* m_layout;
};

QWidget* placeCarrier(QWidget* window, const char* name, int width)
{
    auto* carrier = make<QWidget>(window, name);
    // The width is constant, so ToolBars can centre the carrier without knowing how many tools are
    // showing; the bar grows and shrinks inside it.
    carrier->setFixedSize(width, ClassroomForm::barHeight);
    carrier->setStyleSheet(barStyle);
    // Stays hidden until ToolBars sees the pointer move.
    carrier->hide();
    return carrier;
}

/// Cuts its carrier down to itself. The clear rest would swallow the clicks meant for what lies under it: the
/// buttons of the big tiles and of the player, or the board.
class Bar : public QWidget
{
public:
    using QWidget::QWidget;

private:
    // geometry() is in the carrier's coordinates, which setMask expects. A bar 487 wide in the 987
    // wide carrier sits at x = 250, and only that stretch takes clicks. Both events are handled
    // because a bar can move without changing size and the reverse. The class has no Q_OBJECT on
    // purpose of painting: Qt sees a plain QWidget and draws the sheet's background, which a
    // subclass with the macro would have to paint itself.
    void moveEvent(QMoveEvent*) override { parentWidget()->setMask(geometry()); }
    void resizeEvent(QResizeEvent*) override { parentWidget()->setMask(geometry()); }
};

QWidget* centredBar(QWidget* carrier, const char* name)
{
    auto* bar = make<Bar>(carrier, name);
    bar->setFixedHeight(ClassroomForm::barHeight);
    // With an alignment the layout gives the bar its preferred width instead of stretching it over
    // the carrier, so hiding a tool makes the bar narrower.
    hbox(carrier)->addWidget(bar, 0, Qt::AlignHCenter);
    return bar;
}

QWidget* addPage(QStackedWidget* stack, const char* name)
{
    auto* page = make<QWidget>(stack, name);
    // The first page added to an empty stack becomes the current one.
    stack->addWidget(page);
    return page;
}

void playIn(QLabel* label, const QString& animation)
{
    // setMovie does not take ownership, so the label is made the parent and the movie ends with
    // it. The empty format lets Qt detect the type from the data.
    auto* movie = new QMovie(animation, {}, label);
    label->setScaledContents(true);
    label->setMovie(movie);
    movie->start();
}

} // namespace

// The order of the statements is the order on screen. Each stack has to exist before the function
// that fills it, and LabelNetStatus before showNetworkPicture.
void ClassroomForm::buildTopBar(QDialog* window)
{
    WidgetTopUnder = placeCarrier(window, "WidgetTopUnder", 987);
    WidgetTop = centredBar(WidgetTopUnder, "WidgetTop");
    const Run bar(WidgetTop, 20);
    // Has to follow the Run, which gives WidgetTop the layout that is read here.
    WidgetTop->layout()->setContentsMargins(20, 0, 20, 0);

    LabelNetStatus = bar.add<QLabel>("LabelNetStatus", {38, 28});
    showNetworkPicture("无");

    // Inside this stretch the gaps are 40 wide, while the bar keeps 20 between the stretch and its
    // neighbours.
    const Run classControls(bar, 40);
    LabelTopSplit1 = classControls.separator("LabelTopSplit1");
    // The pictures are normal, hover and checked. With no hover picture the normal one stays, and
    // the checked one stands for the teaching scene, as showScene sets it.
    PButtonMode = classControls.button(
        "PButtonMode", {":/res/classroom/fudao.png", {}, ":/res/classroom/jiaoxue.png"}, {}, {27, 21});
    PButtonStartStop =
        classControls.button("PButtonStartStop", {picture("OpenClass"), {}, picture("OpenClass_hover")});
    LabelTopSplit2 = classControls.separator("LabelTopSplit2");

    SWidgetRecord = bar.add<QStackedWidget>("SWidgetRecord", {32, 22});
    buildRecordControl();
    LabelTopSplit3 = bar.separator("LabelTopSplit3");
    sWidgetHandup = bar.add<QStackedWidget>("sWidgetHandup", {52, 24});
    buildHandUpControl();
    LabelTopSplit4 = bar.separator("LabelTopSplit4");
    // There is no hover picture because barStyle lights the background instead; the same goes for
    // PButtonSet.
    PButtonUserList = bar.button("PButtonUserList", {picture("userlist")}, "用户列表");
    LabelTopSplit5 = bar.separator("LabelTopSplit5");
    PButtonSet = bar.button("PButtonSet", {picture("setting")}, "设置");

    const Run clock(bar, 40);
    LabelTopSplit6 = clock.separator("LabelTopSplit6");
    LabelDuration = clock.add<QLabel>("LabelDuration");
    // The minimum keeps the bar from shrinking when the time needs less than 75 pixels.
    LabelDuration->setMinimumSize(75, 23);
    LabelDuration->setText("00:00:00");
    LabelTopSplit7 = clock.separator("LabelTopSplit7");

    const Run windowButtons(bar, 10);
    PButtonMinimize = windowButtons.textButton("PButtonMinimize", "—");
    PButtonClose = windowButtons.textButton("PButtonClose", "×");
    PButtonClose->setCheckable(true);

    // These wait for the user's role and the class state.
    setAllVisible({LabelTopSplit1, PButtonMode, PButtonStartStop, LabelTopSplit2, SWidgetRecord,
                   LabelTopSplit3, sWidgetHandup, LabelTopSplit4, PButtonUserList, LabelTopSplit6,
                   LabelDuration},
                  false);
}

void ClassroomForm::buildRecordControl()
{
    // Being added first, this page is the one on show until another is chosen.
    PageRecord = addPage(SWidgetRecord, "PageRecord");
    // The stack's size can be read before any layout has run, because setFixedSize resized it at
    // once to 32 by 22.
    LabelRecord = Run(PageRecord, 0).add<QLabel>("LabelRecord", SWidgetRecord->size());
    LabelRecord->setToolTip("录制直播");

    PageRecording = addPage(SWidgetRecord, "PageRecording");
    LabelRecording = Run(PageRecording, 0).add<QLabel>("LabelRecording", SWidgetRecord->size());
    LabelRecording->setToolTip("录制直播中");
    playIn(LabelRecording, ":/res/ClassroomDialog/录制直播中.gif");
}

// Fills one stack with three alternatives: the button that asks to speak, the sign of speaking,
// and the number of those asking.
void ClassroomForm::buildHandUpControl()
{
    pHandup = addPage(sWidgetHandup, "pHandup");
    PButtonHandup =
        Run(pHandup, 0)
            .button("PButtonHandup", {picture("未申请发言"), {}, picture("申请发言中")}, "申请发言");

    pHanduping = addPage(sWidgetHandup, "pHanduping");
    LabelHanduping = Run(pHanduping, 0).add<QLabel>("LabelHanduping", iconSize);

    pHandupCount = addPage(sWidgetHandup, "pHandupCount");
    pHandupCount->setToolTip("申请发言人数");
    const Run counter(pHandupCount, 2);
    LabelHandup = counter.add<QLabel>("LabelHandup", iconSize);
    playIn(LabelHandup, ":/res/ClassroomDialog/举手人数动画.gif");
    LabelHandupCount = counter.add<QLabel>("LabelHandupCount");
    LabelHandupCount->setText("0");

    // Without this the stack would open on pHandup, its first page.
    sWidgetHandup->setCurrentWidget(pHandupCount);
}

// Three groups are widgets with layouts of their own, so a whole group can be hidden at once. Each
// is created just before the function that fills it, which also fixes its place in the bar.
void ClassroomForm::buildBottomBar(QDialog* window)
{
    widgetBottomUnder = placeCarrier(window, "widgetBottomUnder", 967);
    WidgetBottom = centredBar(widgetBottomUnder, "WidgetBottom");
    const Run bar(WidgetBottom, 16);
    WidgetBottom->layout()->setContentsMargins(20, 0, 20, 0);

    WidgetBottomPicture = bar.add<QWidget>("WidgetBottomPicture");
    buildPictureTools();
    LabelBottomSplit1 = bar.separator("LabelBottomSplit1");
    // Its buttons are hidden one by one, since the cloud disk stays. ToolBars hides the group
    // itself once no button is left.
    WidgetBottomOpetate_1 = bar.add<QWidget>("WidgetBottomOpetate_1");
    buildSharingTools();
    LabelBottomSplit2 = bar.separator("LabelBottomSplit2");
    WidgetBottomOpetate_2 = bar.add<QWidget>("WidgetBottomOpetate_2");
    buildDrawingTools();
    LabelBottomSplit3 = bar.separator("LabelBottomSplit3");
    PButtonAnswerMachine = bar.button("PButtonAnswerMachine", toggle("答题器", "答题器_blue"), "答题器");
    LabelBottomSplit4 = bar.separator("LabelBottomSplit4");
    PButtonAnswer = bar.button("PButtonAnswer",
                               {":/res/classroom/course_answer.png", picture("course_answer_blue"),
                                ":/res/classroom/course_answer_check.png"},
                               "答疑");
    LabelBottomSplit5 = bar.separator("LabelBottomSplit5");
    // The checked picture makes this checkable. ToolBars centres the volume pop-up over it.
    pbMute = bar.button("pbMute",
                        {":/res/classroom/voice.png", picture("voice_blue"), ":/res/classroom/muteClose.png"},
                        {}, {24, 23});

    // Before a class there are only the cloud disk, the chat and the volume.
    setAllVisible({WidgetBottomPicture, LabelBottomSplit1, PButtonBlackboard, PButtonShareDesktop,
                   PButtonSharePicture, PButtonCut, LabelBottomSplit2, WidgetBottomOpetate_2,
                   LabelBottomSplit3, PButtonAnswerMachine, LabelBottomSplit4},
                  false);
}

void ClassroomForm::buildPictureTools()
{
    const Run tools(WidgetBottomPicture, 16);
    PButtonAdaptOriginal = tools.button("PButtonAdaptOriginal", toggle("缩放", "缩放按下"), "实际大小");
    PButtonDrag = tools.button("PButtonDrag", toggle("拖拽", "拖拽_点击"), "抓手工具");
    PButtonRotate =
        tools.button("PButtonRotate", action("顺时针旋转_点击", "顺时针旋转_点击_blue"), "向右旋转");
    PButtonPrev = tools.button("PButtonPrev", action("上一页", "上一页_blue"), "上一页");

    CBoxPages = tools.add<QComboBox>("CBoxPages", {60, 24});
    // The combo box's own list draws its items through a delegate that disregards the ::item
    // rules; a plain QListView follows them. The combo box takes over the view.
    CBoxPages->setView(new QListView(CBoxPages));
    CBoxPages->setStyleSheet(pageBoxStyle);
    CBoxPages->setFocusPolicy(Qt::NoFocus);
    // Index and page differ by one: index 0 reads "1" and index 20 reads "21".
    for (int page = 1; page <= 21; ++page)
        CBoxPages->addItem(QString::number(page));

    PButtonNext = tools.button("PButtonNext", action("下一页_点击", "下一页_点击_blue"), "下一页");
}

void ClassroomForm::buildSharingTools()
{
    const Run tools(WidgetBottomOpetate_1, 26);
    // Written out because picture() looks in the other folder. It serves for hovering and for
    // checked, which makes the cloud the only checkable button of this group.
    const QString litCloud = ":/res/classroom/cloud_blue.png";
    PButtonBlackboard = tools.button("PButtonBlackboard", action("黑板", "黑板_blue"), "黑板");
    PButtonShareDesktop = tools.button("PButtonShareDesktop",
                                       action("教学模式_共享桌面", "教学模式_共享桌面_blue"), "共享桌面");
    PButtonCloud = tools.button("PButtonCloud", {picture("云盘"), litCloud, litCloud}, "云盘");
    PButtonSharePicture =
        tools.button("PButtonSharePicture", action("共享图片", "共享图片_blue"), "共享图片");
    PButtonCut = tools.button("PButtonCut", action("截图", "截图_blue"), "截图");
}

void ClassroomForm::buildDrawingTools()
{
    // Pen, words and laser are toggles that stay lit; revoke and clear act once. Keep the key
    // sequences distinct, as Qt fires no click for an ambiguous shortcut.
    const Run tools(WidgetBottomOpetate_2, 21);
    PButtonPen = tools.keyedButton("PButtonPen", toggle("画笔", "画笔选中"), "笔", "Ctrl+P");
    PButtonWords = tools.keyedButton("PButtonWords", toggle("文字", "文字选中"), "文本", "Ctrl+T");
    PButtonLaser = tools.keyedButton("PButtonLaser", toggle("激光笔", "激光笔选中"), "激光笔", "Ctrl+L");
    PButtonRevoke = tools.keyedButton("PButtonRevoke", action("撤销", "撤销_blue"), "撤销", "Ctrl+Z");
    PButtonClear = tools.keyedButton("PButtonClear", action("清空", "清空_blue"), "清空", "Ctrl+D");
}

void ClassroomForm::showScene(Scene scene)
{
    // setChecked emits toggled but not clicked, so handlers of a user's click do not run when the
    // state is merely shown.
    PButtonMode->setChecked(scene == Scene::Teaching);
    PButtonMode->setToolTip(scene == Scene::Teaching ? "教学模式" : "辅导模式");
}

void ClassroomForm::showClassRunning(bool running)
{
    PButtonStartStop->setChecked(running);
    PButtonStartStop->setToolTip(running ? "停课" : "开课");
    // Enables the button even if `running` has not changed, so any call ends an earlier disabling.
    PButtonStartStop->setEnabled(true);
}

void ClassroomForm::showNetworkPicture(const QString& name)
{
    // The name is a file in :/res/classroom without its ending: "无" selects 无.png. The call
    // replaces the label's whole sheet, so the previous picture goes.
    LabelNetStatus->setStyleSheet(
        QString("QLabel\n{\nborder-image: url(:/res/classroom/%1.png);\n}").arg(name));
}
