// What an observer has heard on a library's threads, as lines that the test's thread can wait for.
#pragma once

#include "support/Wait.h"

#include <QMutex>
#include <QStringList>

class CallLog
{
public:
    void add(const QString& line)
    {
        const QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }

    QStringList lines() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_lines;
    }

    /// Waits for `last`, then removes and returns the lines up to it, joined by " | ". Fails the test when it
    /// does not come.
    QString takeUntil(const QString& last)
    {
        EXPECT_TRUE(waitUntil([&] { return lines().contains(last); }))
            << "never heard " << last << ", only: " << lines().join(" | ");
        const QMutexLocker lock(&m_mutex);
        const int count = m_lines.indexOf(last) + 1;
        const QStringList taken = m_lines.mid(0, count);
        m_lines = m_lines.mid(count);
        return taken.join(" | ");
    }

    /// Expects exactly these lines next, given joined by " | ".
    void expect(const QString& joined) { EXPECT_EQ(takeUntil(joined.section(" | ", -1)), joined); }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
