// A button that cannot be pressed again for a while, and shows the seconds that are left.
#pragma once

#include <QPushButton>
#include <QTimer>

class CountdownButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CountdownButton(QWidget* parent = nullptr);

    /// Keeps the present text for after each count. `format` takes the seconds; empty means "%1秒倒计时".
    void setUp(int seconds, const QString& format = {});

    /// Starts over when a count is running.
    void start();
    void stop();

signals:
    /// The count has run out, and the button is enabled again.
    void ranOut();

private slots:
    void slot_timer_trigger();

private:
    QTimer m_timer{this};
    int m_seconds = 0;
    int m_secondsLeft = 0;
    QString m_idleText;
    QString m_format;
};
