#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

// The rules of the chat panel that need no widget.

constexpr int MaxInputLength = 100;

struct InputText {
    QString text;
    int cursor = 0;
};

/// Drops what is beyond MaxInputLength where it was typed, just before the cursor; when it cannot have been
/// typed there, at the end. A surrogate pair goes or stays whole.
InputText limitInput(InputText input);

/// The size within 160 x 90, and at least 1 x 1, that keeps a picture's proportions.
QSize thumbnailSize(QSize picture);

/// An own message can be taken back for two minutes.
bool isRecallable(const QDateTime& sendTime, const QDateTime& now);

/// Decides which rows carry a time label: the first one shown, and then, upwards and downwards from it, each
/// that lies ten minutes or more beyond the last label.
class TimeLabelWindow
{
public:
    /// Takes the next message into account.
    bool labels(const QDateTime& sendTime);

private:
    QDateTime m_timeAnchor;
    QDateTime m_timeLower;
    QDateTime m_timeUpper;
};
