/*
 * Shows nodes as rows with a pager below and a placeholder for an empty list. A change of nodes,
 * of allowed actions or of page goes through showPage(), which alone clamps the page number,
 * replaces the rows and brings pager and placeholder up to date. setNodes() and setActions()
 * therefore store their input first, as the rows are built from those members. Clicks leave as
 * signals that carry the node; opening and sharing are up to the receiver.
 */
#include "clouddisk/ResourceList.h"

#include "clouddisk/CloudDiskStyle.h"
#include "foundation/widgets/ElidedWidgets.h"
#include "foundation/widgets/Form.h"

namespace {

constexpr int rowHeight = 48;
// Header and rows share these widths and the margins below, which keeps the column titles above
// their values.
constexpr int nameWidth = 400;
constexpr int sizeWidth = 110;
constexpr int timeWidth = 180;
constexpr int actionsWidth = 120;
constexpr QMargins rowMargins{12, 0, 12, 0};

// The type comes from the service as a plain number, so one outside ResourceType also lands in the
// default branch and still gets an icon.
QString iconOf(const ResourceNode& node)
{
    switch (node.type) {
    case ResourceFolder:
        return ":/res/clouddisk/folder.png";
    case ResourcePresentation:
        return ":/res/clouddisk/presentation.png";
    case ResourceDocument:
        return ":/res/clouddisk/document.png";
    case ResourcePdf:
        return ":/res/clouddisk/pdf.png";
    case ResourcePicture:
        return ":/res/clouddisk/picture.png";
    case ResourceAudio:
        return ":/res/clouddisk/audio.png";
    case ResourceVideo:
    case ResourceRecording:
        return ":/res/clouddisk/video.png";
    default:
        return ":/res/clouddisk/other.png";
    }
}

QLabel* cell(QWidget* row, const QString& name, int width, const QString& text)
{
    return styled(sized<QLabel>(row, name, {width, 0}, text), style::text(13, "#8a9099"));
}

} // namespace

ResourceList::ResourceList(QWidget* parent) : QWidget(parent)
{
    m_emptyView = make(this, "widgetEmpty");
    auto* emptyPicture = make<QLabel>(m_emptyView, "labelEmptyPicture");
    emptyPicture->setPixmap(artwork(":/res/clouddisk/empty.png"));
    m_emptyLabel = styled(make<QLabel>(m_emptyView, "labelEmpty"), style::text(14, "#8a9099"));
    vbox(m_emptyView, {{emptyPicture, 0, Qt::AlignHCenter}, {m_emptyLabel, 0, Qt::AlignHCenter}},
         {0, 110, 0, 0}, 12);

    m_pager = sized(this, "widgetPager", {0, 44});
    m_previousButton = styled(make<QPushButton>(m_pager, "PButtonPrevious", "上一页"), cloudStyle::link());
    m_nextButton = styled(make<QPushButton>(m_pager, "PButtonNext", "下一页"), cloudStyle::link());
    m_pageLabel = styled(make<QLabel>(m_pager, "labelPage"), style::text(13, "#666666"));
    hbox(m_pager, {stretch(), m_previousButton, m_pageLabel, m_nextButton, stretch()}, {}, 20);
    // The lambdas read m_page when clicked, so they follow every later page change without being
    // connected again.
    connect(m_previousButton, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });

    m_rowBox = vbox(nullptr);
    vbox(this, {makeHeader(), m_rowBox, m_emptyView, stretch(), m_pager}, {20, 0, 20, 0});
    // Must come last, since it uses the row box, the pager and its buttons. With no nodes yet it
    // shows the placeholder and hides the pager.
    showPage(0);
}

void ResourceList::setNodes(const QVector<ResourceNode>& nodes, const QString& emptyText)
{
    // Set before the comparison, because the text can change while the list stays equal, for
    // example from one empty list to another.
    m_emptyLabel->setText(emptyText);
    // The list is refreshed every few seconds; rows rebuilt for nothing would lose a click in progress.
    if (nodes == m_nodes)
        return;
    m_nodes = nodes;
    showPage(m_page);
}

void ResourceList::setActions(const QString& typeFilter, bool mayPlay)
{
    m_typeFilter = typeFilter;
    m_mayPlay = mayPlay;
    // Rebuilds even when the nodes are the same: which buttons a row shows is decided once, when
    // makeActions() creates them.
    showPage(m_page);
}

void ResourceList::showPage(int page)
{
    // Rounds up: 17 nodes give (17 + 7) / 8 = 3 pages, 16 give 2. An empty list would give 0 and
    // is raised to 1, so that the bounds in the next line stay valid.
    const int pageCount = qMax(1, (m_nodes.size() + rowsPerPage - 1) / rowsPerPage);
    // Any number may be passed in. If page 2 was shown and the list shrinks to 8 nodes, one page
    // is left and page 0 is shown.
    m_page = qBound(0, page, pageCount - 1);

    // The member is emptied before the loop, so it holds only the new rows afterwards. Hiding
    // takes the old ones off the screen at once, although they are deleted later.
    for (QWidget* row : std::exchange(m_rows, {})) {
        row->hide();
        row->deleteLater(); // one of its buttons may be what called
    }
    // mid() stops at the end of the list: with 17 nodes, page 2 starts at 16 and yields one row.
    for (const ResourceNode& node : m_nodes.mid(m_page * rowsPerPage, rowsPerPage)) {
        m_rows << makeRow(node);
        m_rowBox->addWidget(m_rows.last());
        m_rows.last()->show();
    }

    m_emptyView->setVisible(m_nodes.isEmpty());
    m_pager->setVisible(pageCount > 1);
    m_pageLabel->setText(QString("%1 / %2").arg(m_page + 1).arg(pageCount));
    m_previousButton->setEnabled(m_page > 0);
    m_nextButton->setEnabled(m_page + 1 < pageCount);
}

QWidget* ResourceList::makeHeader()
{
    auto* header =
        styled(sized(this, "widgetHeader", {0, 36}), style::rule("#widgetHeader", style::fill("#f5f7fa", 4)));
    hbox(header,
         {cell(header, "labelNameTitle", 0, "文件名"), stretch(),
          cell(header, "labelSizeTitle", sizeWidth, "大小"),
          cell(header, "labelTimeTitle", timeWidth, "上传时间"),
          cell(header, "labelActionsTitle", actionsWidth, "操作")},
         rowMargins);
    return header;
}

QWidget* ResourceList::makeRow(const ResourceNode& node)
{
    auto* row = sized(this, "widgetResource", {0, rowHeight});
    // The selectors name the row, which keeps the border and the hover colour off the labels and
    // buttons inside it.
    row->setStyleSheet(
        "#widgetResource{border-bottom:1px solid #eef0f3;}#widgetResource:hover{background:#f3f9ff;}");

    auto* icon = make<QLabel>(row, "labelIcon");
    icon->setPixmap(artwork(iconOf(node)));

    auto* name = styled(make<PushButtonSubLength>(row, "PButtonName"), cloudStyle::link("#333333", 14));
    name->setElidedText(node.name, nameWidth);
    if (canOpen(node)) {
        name->setCursor(Qt::PointingHandCursor);
        // The node is captured by value, since the reference points into a temporary list that is
        // gone once showPage() has built its rows.
        connect(name, &QPushButton::clicked, this, [this, node] { emit signal_open(node); });
    }

    hbox(row,
         {icon, gap(12), name, stretch(), cell(row, "labelSize", sizeWidth, node.sizeText()),
          cell(row, "labelTime", timeWidth, node.createTime), makeActions(row, node)},
         rowMargins);
    return row;
}

QWidget* ResourceList::makeActions(QWidget* row, const ResourceNode& node)
{
    auto* actions = sized(row, "widgetActions", {actionsWidth, 0});
    auto* open = styled(make<QPushButton>(actions, "PButtonOpen", node.isFolder() ? "打开" : "预览"),
                        cloudStyle::link());
    auto* share =
        styled(sized<QPushButton>(actions, "PButtonShare", {56, 26}, "分享"), style::primaryButton(13, 13));
    hbox(actions, {open, stretch(), share});

    // Both buttons exist in every row and are only hidden. They are independent: a converted PDF
    // can be shared but not previewed, a folder opened even without an address.
    open->setVisible(canOpen(node));
    share->setVisible(node.isShareable(m_typeFilter));
    connect(open, &QPushButton::clicked, this, [this, node] { emit signal_open(node); });
    connect(share, &QPushButton::clicked, this, [this, node] { emit signal_share(node); });
    return actions;
}

// Decides for both the name and the open button, so the two agree. A sound file with an address
// opens only while m_mayPlay is set; a picture does not depend on that flag, and documents have no
// preview here.
bool ResourceList::canOpen(const ResourceNode& node) const
{
    const bool hasPreview = node.type == ResourcePicture || (node.isPlayable() && m_mayPlay);
    return node.isFolder() || (hasPreview && !node.url.isEmpty());
}
