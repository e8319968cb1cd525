/*
 * Places the widgets of the rows that cross the viewport and hides the others. Scrolling runs the
 * same pass as a layout update, so both leave the same rows showing.
 */
#include "chat/panel/ChatMsgListView.h"

#include <QScrollBar>

ChatMsgListView::ChatMsgListView(QWidget* parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(20);
    setResizeMode(Adjust);
}

void ChatMsgListView::updateEditorGeometries()
{
    QObjectList rowsInView;
    // indexAt finds no row in an empty list and yields -1, hence the lower bound of 0.
    for (int i = qMax(indexAt({0, 0}).row(), 0); i < count(); ++i) {
        const QRect place = visualItemRect(item(i));
        if (place.top() >= viewport()->height())
            break;
        if (QWidget* row = itemWidget(item(i))) {
            row->setGeometry(place);
            row->show();
            rowsInView.append(row);
        }
    }
    for (QObject* child : viewport()->children()) {
        auto* row = qobject_cast<QWidget*>(child);
        // Hides every other visible widget on the viewport, so nothing but row widgets can live
        // there.
        if (row && !row->isHidden() && !rowsInView.contains(row))
            row->hide();
    }
}

void ChatMsgListView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The base class is not called: it would shift all child widgets by the distance, whereas here
    // the rows in view get absolute places.
    updateEditorGeometries();
    viewport()->update();
}

void ChatMsgListView::resizeEvent(QResizeEvent* event)
{
    // Has to be read first, since the base class changes the scroll range.
    const bool atBottom = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    QListWidget::resizeEvent(event);
    if (atBottom)
        scrollToBottom();
}
