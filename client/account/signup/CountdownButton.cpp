/*
 * Disables itself in start(), counts down with a one-second timer, and restores its idle text and
 * enabled state in stop(). setUp() must come first, since it supplies the length and the texts.
 */
#include "account/signup/CountdownButton.h"

CountdownButton::CountdownButton(QWidget* parent) : QPushButton(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CountdownButton::slot_timer_trigger);
}

void CountdownButton::setUp(int seconds, const QString& format)
{
    m_seconds = seconds;
    m_idleText = text();
    m_format = format.isEmpty() ? "%1秒倒计时" : format;
}

void CountdownButton::start()
{
    m_secondsLeft = m_seconds;
    setEnabled(false);
    setText(m_format.arg(m_secondsLeft));
    m_timer.start();
}

void CountdownButton::stop()
{
    m_timer.stop();
    setEnabled(true);
    setText(m_idleText);
}

void CountdownButton::slot_timer_trigger()
{
    // With 60 seconds, start() shows 60, the ticks show 59 down to 0, and the next tick ends the
    // count.
    if (--m_secondsLeft >= 0)
        return setText(m_format.arg(m_secondsLeft));
    // stop() enables the button before the signal goes out, so a receiver can disable it again and
    // have the last word.
    stop();
    emit ranOut();
}
