/*
 * Checks lthread, qv8mutex and qv8semaphore by their return codes and counts, with a second thread
 * where the result depends on who asks.
 */
#include "qv8thread/qv8thread.h"

#include <gtest/gtest.h>

#include <future>

namespace {

constexpr int timedOut = 1;

bool isFreeForOthers(qv8mutex& mutex)
{
    // The attempt runs on another thread, because the thread that holds the mutex can lock it
    // again.
    return std::async(std::launch::async, [&] { return mutex.try_lock() == 0 && mutex.unlock() == 0; }).get();
}

struct CountingThread : lthread {
    // The thread has to end while runs, ran and this run() still exist.
    ~CountingThread() override { quit(); }

    int run() override
    {
        runs += is_runing() ? 1 : 0;
        return ran.post();
    }

    int runs = 0;
    qv8semaphore ran;
};

} // namespace

TEST(Thread, RunsOnceForEachStartAndQuit)
{
    CountingThread thread;
    thread.quit();
    EXPECT_EQ(thread.start(), 0);
    thread.ran.wait();
    EXPECT_TRUE(thread.is_runing());
    EXPECT_EQ(thread.start(), 0);
    thread.quit();
    EXPECT_FALSE(thread.is_runing());
    EXPECT_EQ(thread.runs, 1);

    // With no wait for ran, quit() may come before run() has begun; the run must count all the
    // same.
    thread.start();
    thread.quit();
    EXPECT_EQ(thread.runs, 2);
}

TEST(Mutex, IsFreeOnlyAfterAsManyUnlocksAsLocks)
{
    qv8mutex mutex;
    mutex.lock();
    {
        const qv8mutex_lock again(mutex);
    }
    EXPECT_FALSE(isFreeForOthers(mutex));
    mutex.unlock();
    EXPECT_TRUE(isFreeForOthers(mutex));
}

TEST(Semaphore, CountsPostsAndTimesOut)
{
    qv8semaphore semaphore;
    EXPECT_EQ(semaphore.wait(1), timedOut);
    semaphore.post();
    semaphore.post();
    EXPECT_EQ(semaphore.value(), 2u);
    EXPECT_EQ(semaphore.try_wait(), 0);
    EXPECT_EQ(semaphore.wait(60'000), 0);
    EXPECT_EQ(semaphore.try_wait(), timedOut);
}
