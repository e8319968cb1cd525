// Mutexes, semaphores and threads for the support libraries, over SDL2.
// An int result is SDL's own: 0 for success, 1 for a time-out, negative for an error.
#pragma once

#if !defined(_WIN32)
#define QV8THREAD_API __attribute__((visibility("default")))
#elif defined(qv8thread_EXPORTS)
#define QV8THREAD_API __declspec(dllexport)
#else
#define QV8THREAD_API
#endif

struct SDL_mutex;
struct SDL_semaphore;
struct SDL_Thread;

/// Recursive: the thread that holds it may lock it again.
class QV8THREAD_API qv8mutex
{
public:
    qv8mutex();
    ~qv8mutex();
    qv8mutex(const qv8mutex&) = delete;
    qv8mutex& operator=(const qv8mutex&) = delete;

    int lock();
    int try_lock();
    int unlock();

private:
    SDL_mutex* m_handle;
};

/// Holds a mutex for as long as it lives.
class QV8THREAD_API qv8mutex_lock
{
public:
    explicit qv8mutex_lock(qv8mutex& mutex);
    ~qv8mutex_lock();
    qv8mutex_lock(const qv8mutex_lock&) = delete;
    qv8mutex_lock& operator=(const qv8mutex_lock&) = delete;

private:
    qv8mutex& m_mutex;
};

/// Counts from 0.
class QV8THREAD_API qv8semaphore
{
public:
    qv8semaphore();
    ~qv8semaphore();
    qv8semaphore(const qv8semaphore&) = delete;
    qv8semaphore& operator=(const qv8semaphore&) = delete;

    int post();
    int wait();
    int wait(unsigned int ms);
    int try_wait();
    unsigned int value();

private:
    SDL_semaphore* m_handle;
};

/// A thread whose body a derived class supplies. One thread controls it, and never the thread itself.
/// Nothing here tells the body to stop: the derived destructor must make it end, and call quit(), first.
class QV8THREAD_API lthread
{
public:
    lthread();
    virtual ~lthread();
    lthread(const lthread&) = delete;
    lthread& operator=(const lthread&) = delete;

    virtual int run() = 0;

    /// 0 also when it was started before; -1 when no thread could be made.
    int start();
    /// Waits until the body has returned. The thread can then be started again.
    void quit();
    /// True from start() to quit(), also after the body has returned.
    bool is_runing();

private:
    SDL_Thread* m_handle = nullptr;
    bool m_running = false;
};
