#pragma once

#include <QListWidget>

/// The list of message rows. Only the rows in view are shown and kept in place: a plain QListWidget visits
/// every row's widget for each new message, which tells in a long lesson.
class ChatMsgListView : public QListWidget
{
    Q_OBJECT

public:
    explicit ChatMsgListView(QWidget* parent = nullptr);

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    /// A list that shows its newest message goes on showing it when its size changes.
    void resizeEvent(QResizeEvent* event) override;
};
