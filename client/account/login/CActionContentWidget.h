// One row of the login window's drop-down lists: a text, and a button that asks to forget the entry.
#pragma once

#include <QWidget>

class QLabel;

class CActionContentWidget : public QWidget
{
    Q_OBJECT

public:
    /// In a list that scrolls, the row leaves room for the bar.
    explicit CActionContentWidget(bool besideScrollBar, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

signals:
    void signal_IconClicked(const QString& strName);

private slots:
    void on_pbClose_clicked();

private:
    QLabel* lbClassName;
};
