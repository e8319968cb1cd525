// The content of one cloud-disk folder, a page at a time.
#pragma once

#include "clouddisk/ResourceNode.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class ResourceList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowsPerPage = 8;

    explicit ResourceList(QWidget* parent = nullptr);

    /// Stays on the page shown as far as that still exists. `emptyText` stands in for an empty list.
    void setNodes(const QVector<ResourceNode>& nodes, const QString& emptyText);
    /// Which rows get a "分享" button, and whether sound and video get a "预览" button.
    void setActions(const QString& typeFilter, bool mayPlay);
    void showPage(int page);

signals:
    /// A folder is to be entered or a file previewed.
    void signal_open(const ResourceNode& node);
    void signal_share(const ResourceNode& node);

private:
    QWidget* makeHeader();
    QWidget* makeRow(const ResourceNode& node);
    QWidget* makeActions(QWidget* row, const ResourceNode& node);
    bool canOpen(const ResourceNode& node) const;

    QVector<ResourceNode> m_nodes;
    QString m_typeFilter;
    bool m_mayPlay = true;
    int m_page = 0;

    QList<QWidget*> m_rows;
    QVBoxLayout* m_rowBox;
    QWidget* m_emptyView;
    QLabel* m_emptyLabel;
    QWidget* m_pager;
    QLabel* m_pageLabel;
    QPushButton* m_previousButton;
    QPushButton* m_nextButton;
};
